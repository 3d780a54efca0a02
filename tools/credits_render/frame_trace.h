// The frame trace: one CSV row per frame with the scene's moving values as
// they stand when the frame begins.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "scene/frame_state.h"
#include "tools/credits_render/render_problem.h"

namespace credits_render {

// The header line, without its line feed.
const std::string& traceHeader();
// One row, without its line feed: dynamic numbers as TYPE:VALUE, every
// other value in the shortest text that reads back exactly in its width.
std::string traceRow(std::int64_t frame, const FrameState& state);

// Writes the header at open and a row per call; LF line ends.
class TraceWriter {
 public:
  // Creates or truncates the file and writes the header.
  std::optional<Problem> open(const std::string& path);
  void write(std::int64_t frame, const FrameState& state);
  // Flushes and closes; reports any write that failed on the way.
  std::optional<Problem> close();

 private:
  struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::string path_;
  std::unique_ptr<std::FILE, CloseFile> file_;
};

}  // namespace credits_render
