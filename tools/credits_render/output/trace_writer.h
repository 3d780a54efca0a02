// The frame trace: one CSV row per frame with the scene's moving values as
// they stand when the frame begins.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "scene/frame_state.h"
#include "tools/credits_render/cli/problem.h"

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
  // Flushes and closes; reports the first write that failed on the way,
  // with the system's reason.
  std::optional<Problem> close();

 private:
  void writeLine(const std::string& line);

  struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::string path_;
  int firstError_ = 0;  // errno of the first write that failed
  std::unique_ptr<std::FILE, CloseFile> file_;
};

}  // namespace credits_render
