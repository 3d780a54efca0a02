/*
 * Writes trace lines straight to a descriptor opened on the staged file's path, and turns failures
 * into messages that name the path the user gave. Calls run open, begin for each frame, finish,
 * then commit; discard instead closes and drops the file.
 */
#include "tools/credits_render/output/trace_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "tools/credits_render/output/trace_text.h"
#include "tools/credits_render/output/whole_write.h"

namespace credits_render {

// The parameter has been moved from, so file_ is built from path_, which the class must go on
// declaring first.
TraceWriter::TraceWriter(std::string path) : path_(std::move(path)), file_(path_) {}

TraceWriter::~TraceWriter() { closeFile(); }

Problem TraceWriter::failed(int error) const {
  return failure("cannot write trace file " + path_ + ": " + std::strerror(error));
}

std::optional<Problem> TraceWriter::open() {
  if (const auto why = file_.create()) return failure("cannot write trace file " + path_ + ": " + *why);
  fd_ = ::open(file_.path().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd_ < 0) return failed(errno);
  return writeLine(traceHeader());
}

std::optional<Problem> TraceWriter::begin(std::int64_t frame, const FrameState& state) {
  // With no descriptor open, a row is dropped and counts as success.
  if (fd_ < 0) return std::nullopt;
  auto problem = writeLine(traceRow(frame, state));
  if (problem) problem->message += ", at frame " + std::to_string(frame);
  return problem;
}

std::optional<Problem> TraceWriter::writeLine(std::string line) {
  line += '\n';
  if (const int error = writeWhole(fd_, line)) return failed(error);
  return std::nullopt;
}

int TraceWriter::closeFile() {
  if (fd_ < 0) return 0;
  const int closed = close(fd_);
  // Cleared even when close fails, so that finish followed by discard or the destructor never
  // closes a number reused elsewhere.
  fd_ = -1;
  return closed == 0 ? 0 : errno;
}

std::optional<Problem> TraceWriter::finish() {
  // A delayed write error may only show at close.
  if (const int error = closeFile()) return failed(error);
  return std::nullopt;
}

std::optional<Problem> TraceWriter::commit() {
  if (const auto why = file_.commit()) return failure("cannot write trace file " + path_ + ": " + *why);
  return std::nullopt;
}

void TraceWriter::discard() {
  closeFile();
  file_.discard();
}

}  // namespace credits_render
