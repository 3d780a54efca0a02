// --trace: the trace's header at open, then a row as each frame begins
// (trace_text.h), with LF line ends.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "tools/credits_render/output/frame_output.h"

namespace credits_render {

class TraceWriter final : public FrameOutput {
 public:
  explicit TraceWriter(std::string path);

  // Creates or truncates the file and writes the header.
  std::optional<Problem> open() override;
  void begin(std::int64_t frame, const FrameState& state) override;
  // Flushes and closes; reports the first write that failed on the way,
  // with the system's reason.
  std::optional<Problem> finish() override;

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
