#include "tools/credits_render/video/gif_spool.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace credits_render {
namespace {

// The system's temporary folder: TMPDIR, else /tmp. (Qt's tempPath
// would give an empty name for a TMPDIR that is missing, and the message
// must name it.)
std::string temporaryFolder() {
  const char* named = std::getenv("TMPDIR");
  return named != nullptr && *named != '\0' ? named : "/tmp";
}

// A file in the folder that no name leads to: O_TMPFILE where the file
// system has it, else a made-up name removed at once. -1 with errno set.
int namelessFile(const std::string& folder) {
  const int descriptor = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (descriptor >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return descriptor;
  std::string pattern = folder + "/credits-render-gif-XXXXXX";
  const int named = mkostemp(pattern.data(), O_CLOEXEC);
  if (named >= 0) unlink(pattern.c_str());
  return named;
}

}  // namespace

GifSpool::GifSpool(std::string videoPath, QSize size)
    : videoPath_(std::move(videoPath)), size_(size), folder_(temporaryFolder()) {}

GifSpool::~GifSpool() {
  if (file_ != nullptr) std::fclose(file_);
}

Problem GifSpool::failed(const std::string& reason) const {
  return failure("cannot write video " + videoPath_ + ": its frames on disk in the temporary folder " + folder_ + ": " +
                 reason);
}

// A full disk says how much the spool needs, and where to give it room.
std::optional<Problem> GifSpool::writeFailed(int error) const {
  if (error != ENOSPC && error != EFBIG && error != EDQUOT) return failed(std::strerror(error));
  const long long frameBytes = static_cast<long long>(rowBytes()) * size_.height();
  return failed(std::string(std::strerror(error)) + " after " + std::to_string(frames_) + " frames; it needs " +
                std::to_string(frameBytes) + " bytes a frame (" + std::to_string(size_.width()) + " x " +
                std::to_string(size_.height()) + " x 4); TMPDIR chooses a folder with more room");
}

std::optional<Problem> GifSpool::open() {
  const int descriptor = namelessFile(folder_);
  file_ = descriptor >= 0 ? fdopen(descriptor, "w+b") : nullptr;
  if (file_ == nullptr) {
    const int error = errno;
    if (descriptor >= 0) ::close(descriptor);
    return failed(std::strerror(error));
  }
  return std::nullopt;
}

std::optional<Problem> GifSpool::add(const AVFrame& frame) {
  for (int y = 0; y < size_.height(); ++y) {
    if (std::fwrite(frame.data[0] + static_cast<std::ptrdiff_t>(y) * frame.linesize[0], 1, rowBytes(), file_) !=
        rowBytes()) {
      return writeFailed(errno);
    }
  }
  ++frames_;
  return std::nullopt;
}

std::optional<Problem> GifSpool::rewind() {
  if (std::fflush(file_) != 0) return writeFailed(errno);
  if (std::fseek(file_, 0, SEEK_SET) != 0) return failed(std::strerror(errno));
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
