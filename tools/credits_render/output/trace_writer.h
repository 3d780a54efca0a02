// --trace: the trace's header at open, then a row as each frame begins
// (trace_text.h), with LF line ends. Each line is written as it is made
// and checked, so that a full disk stops the run at that frame, and the
// file, under a temporary name until the run ends, always ends at a line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tools/credits_render/output/frame_output.h"
#include "tools/credits_render/output/staged_file.h"

namespace credits_render {

class TraceWriter final : public FrameOutput {
 public:
  explicit TraceWriter(std::string path);
  ~TraceWriter() override;
  TraceWriter(const TraceWriter&) = delete;
  TraceWriter& operator=(const TraceWriter&) = delete;

  // Creates the file and writes the header.
  std::optional<Problem> open() override;
  std::optional<Problem> begin(std::int64_t frame, const FrameState& state) override;
  // Closes the file.
  std::optional<Problem> finish() override;
  std::optional<Problem> commit() override;
  void discard() override;

 private:
  std::optional<Problem> writeLine(std::string line);
  Problem failed(int error) const;
  int closeFile();

  std::string path_;
  StagedFile file_;
  int fd_ = -1;
};

}  // namespace credits_render
