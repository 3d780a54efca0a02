/*
 * Turns the scene's state into lines of CSV and writes them to one file. open comes first, as it
 * creates the file and writes the header; write then adds rows without reporting trouble, and
 * close returns the first error kept on the way.
 */
#include "tools/credits_render/frame_trace.h"

#include <cerrno>
#include <cstring>

#include "tools/credits_render/shortest_number.h"

namespace credits_render {

const std::string& traceHeader() {
  static const std::string header =
      "frame,scrollY,scrollMark,scrollCount,nameX,nameZ,nameAngle,nameIndex,"
      "colorPhase,overlayAlpha,sphereTilt,sphereSpin,yrot,zrot";
  return header;
}

// The fields follow the order of the names in traceHeader; a column added or moved here needs the
// same change there.
std::string traceRow(std::int64_t frame, const FrameState& state) {
  std::string row = decimal(frame);
  const auto field = [&row](const std::string& text) {
    row += ',';
    row += text;
  };
  field(typedNumber(state.scrollY));
  field(typedNumber(state.scrollMark));
  field(typedNumber(state.scrollCount));
  field(typedNumber(state.nameX));
  field(typedNumber(state.nameZ));
  field(typedNumber(state.nameAngle));
  field(typedNumber(state.nameIndex));
  field(shortest(state.colorPhase));
  field(shortest(state.overlayAlpha));
  field(typedNumber(state.sphereTilt));
  field(decimal(state.sphereSpin));
  field(shortest(state.yrot));
  field(shortest(state.zrot));
  return row;
}

std::optional<Problem> TraceWriter::open(const std::string& path) {
  path_ = path;
  file_.reset(std::fopen(path.c_str(), "w"));
  if (!file_) return failure("cannot write trace file " + path + ": " + std::strerror(errno));
  writeLine(traceHeader());
  return std::nullopt;
}

void TraceWriter::write(std::int64_t frame, const FrameState& state) {
  if (!file_) return;
  writeLine(traceRow(frame, state));
}

void TraceWriter::writeLine(const std::string& line) {
  const bool written = std::fputs(line.c_str(), file_.get()) != EOF && std::fputc('\n', file_.get()) != EOF;
  // errno is kept at the first failure only, so that later failures do not hide the cause.
  if (!written && firstError_ == 0) firstError_ = errno;
}

std::optional<Problem> TraceWriter::close() {
  if (!file_) return std::nullopt;
  // Closing flushes the buffered rows, so a full disk may show only here. release empties file_
  // first, which keeps the deleter from closing the file twice.
  if (std::fclose(file_.release()) != 0 && firstError_ == 0) firstError_ = errno;
  if (firstError_ == 0) return std::nullopt;
  return failure("cannot write trace file " + path_ + ": " + std::strerror(firstError_));
}

}  // namespace credits_render
