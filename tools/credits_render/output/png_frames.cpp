/*
 * Passes frames from the drawing side through a bounded queue to a writer thread, which stages,
 * encodes and renames them one by one. The writer sets lastWritten_ and problem_ without a lock,
 * so the other side must join the thread before reading them. open starts the writer, finish
 * closes the queue and waits for it, and discard abandons the queue before removing files.
 */
#include "tools/credits_render/output/png_frames.h"

#include <unistd.h>

#include "tools/credits_render/output/frame_folder.h"
#include "tools/credits_render/output/png_file.h"
#include "tools/credits_render/output/staged_file.h"
#include "tools/credits_render/output/writable_path.h"

namespace credits_render {

PngFrames::PngFrames(std::string dir, std::int64_t every, std::int64_t firstFrame, std::int64_t lastFrame,
                     bool replaceOthers)
    : names_(std::move(dir), every, firstFrame, lastFrame), replaceOthers_(replaceOthers) {}

PngFrames::~PngFrames() {
  // Destroying a thread that is still joinable ends the program, so the writer is stopped and
  // joined first; joinable is false if open never started it.
  queue_.abandon();
  if (writer_.joinable()) writer_.join();
}

std::optional<Problem> PngFrames::open() {
  if (auto problem = prepareWritableDirectory(names_.dir(), "frame images to", &madeFolders_)) return problem;
  if (auto problem = clearOtherFrames(names_, replaceOthers_)) return problem;
  writer_ = std::thread([this] { writeFrames(); });
  return std::nullopt;
}

void PngFrames::writeFrames() {
  while (std::optional<NumberedFrame> next = queue_.pop()) {
    if (auto problem = writeFrame(*next)) {
      problem_ = std::move(problem);
      // The drawing stops at its next frame instead of waiting for room.
      queue_.abandon();
      return;
    }
    lastWritten_ = next->frame;
  }
}

std::optional<Problem> PngFrames::writeFrame(const NumberedFrame& frame) {
  const std::string path = pathFor(frame.frame);
  // On an early return its destructor removes the temporary file.
  StagedFile file(path);
  auto why = file.create();
  if (!why) why = writeFramePngFile(file.path(), opaqueFrame(frame.image));
  if (!why) why = file.commit();
  if (why) return failure("cannot write frame image " + path + ": " + *why);
  return std::nullopt;
}

std::optional<Problem> PngFrames::add(std::int64_t frame, const QImage& image) {
  if (queue_.push(NumberedFrame{frame, image})) return std::nullopt;
  // The writer gave up; its reason is the run's.
  if (auto problem = waitForWriter()) return problem;
  return failure("cannot write frame images to " + names_.dir() + ": the writer stopped");
}

std::optional<Problem> PngFrames::finish() {
  queue_.close();
  return waitForWriter();
}

std::optional<Problem> PngFrames::waitForWriter() {
  if (writer_.joinable()) writer_.join();
  return problem_;
}

void PngFrames::discard() {
  queue_.abandon();
  if (writer_.joinable()) writer_.join();
  // Repeats the writer's steps: with firstFrame 5, every 3 and lastWritten_ 10 it unlinks frames 7
  // and 10. With lastWritten_ at 0 it removes nothing.
  for (std::int64_t frame = names_.firstWritten(); frame <= lastWritten_; frame += names_.every()) {
    unlink(pathFor(frame).c_str());
  }
  lastWritten_ = 0;
  // rmdir refuses a folder that is not empty, so one holding other files stays.
  for (auto folder = madeFolders_.rbegin(); folder != madeFolders_.rend(); ++folder) rmdir(folder->c_str());
  madeFolders_.clear();
}

}  // namespace credits_render
