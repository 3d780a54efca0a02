#include "tools/credits_render/video/gif_spool.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace credits_render {
namespace {

std::string folderOf(const std::string& path) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  return parent.empty() ? "." : parent.string();
}

}  // namespace

GifSpool::GifSpool(std::string videoPath, QSize size) : videoPath_(std::move(videoPath)), size_(size) {}

GifSpool::~GifSpool() {
  if (file_ != nullptr) std::fclose(file_);
}

Problem GifSpool::failed(const std::string& reason) const {
  return failure("cannot write video " + videoPath_ + ": its frames on disk in " + folderOf(videoPath_) + ": " +
                 reason);
}

std::optional<Problem> GifSpool::open() {
  const int descriptor = ::open(folderOf(videoPath_).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  // A file system without nameless files: the system's temporary folder.
  file_ = descriptor >= 0 ? fdopen(descriptor, "w+b") : std::tmpfile();
  if (file_ == nullptr) return failed(std::strerror(errno));
  return std::nullopt;
}

std::optional<Problem> GifSpool::add(const AVFrame& frame) {
  for (int y = 0; y < size_.height(); ++y) {
    if (std::fwrite(frame.data[0] + static_cast<std::ptrdiff_t>(y) * frame.linesize[0], 1, rowBytes(), file_) !=
        rowBytes()) {
      return failed(std::strerror(errno));
    }
  }
  ++frames_;
  return std::nullopt;
}

std::optional<Problem> GifSpool::rewind() {
  if (std::fflush(file_) != 0 || std::fseek(file_, 0, SEEK_SET) != 0) return failed(std::strerror(errno));
  read_ = 0;
  return std::nullopt;
}

AvFramePtr GifSpool::next() {
  if (read_ >= frames_) return nullptr;
  AvFramePtr frame(av_frame_alloc());
  if (frame) {
    frame->format = AV_PIX_FMT_BGRA;
    frame->width = size_.width();
    frame->height = size_.height();
  }
  if (!frame || av_frame_get_buffer(frame.get(), 0) < 0) {
    problem_ = failed("out of memory");
    return nullptr;
  }
  for (int y = 0; y < size_.height(); ++y) {
    if (std::fread(frame->data[0] + static_cast<std::ptrdiff_t>(y) * frame->linesize[0], 1, rowBytes(), file_) !=
        rowBytes()) {
      problem_ = failed(std::ferror(file_) ? std::strerror(errno) : "it ended early");
      return nullptr;
    }
  }
  frame->pts = read_++;
  return frame;
}

}  // namespace credits_render
