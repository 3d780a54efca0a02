#include "tools/credits_render/output/trace_writer.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "tools/credits_render/output/trace_text.h"

namespace credits_render {

TraceWriter::TraceWriter(std::string path) : path_(std::move(path)) {}

std::optional<Problem> TraceWriter::open() {
  file_.reset(std::fopen(path_.c_str(), "w"));
  if (!file_) return failure("cannot write trace file " + path_ + ": " + std::strerror(errno));
  writeLine(traceHeader());
  return std::nullopt;
}

void TraceWriter::begin(std::int64_t frame, const FrameState& state) {
  if (!file_) return;
  writeLine(traceRow(frame, state));
}

void TraceWriter::writeLine(const std::string& line) {
  const bool written = std::fputs(line.c_str(), file_.get()) != EOF && std::fputc('\n', file_.get()) != EOF;
  if (!written && firstError_ == 0) firstError_ = errno;
}

std::optional<Problem> TraceWriter::finish() {
  if (!file_) return std::nullopt;
  if (std::fclose(file_.release()) != 0 && firstError_ == 0) firstError_ = errno;
  if (firstError_ == 0) return std::nullopt;
  return failure("cannot write trace file " + path_ + ": " + std::strerror(firstError_));
}

}  // namespace credits_render
