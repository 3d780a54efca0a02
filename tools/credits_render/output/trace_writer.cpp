#include "tools/credits_render/output/trace_writer.h"

#include <cerrno>
#include <cstring>
#include <type_traits>
#include <variant>

#include "tools/credits_render/output/shortest_number.h"

namespace credits_render {

const std::string& traceHeader() {
  static const std::string header = [] {
    std::string text = "frame";
    for (const TracedValue& value : kTracedValues) {
      text += ',';
      text += value.name;
    }
    return text;
  }();
  return header;
}

namespace {

// A value in its trace form: dynamic numbers as TYPE:VALUE, floats in the
// shortest text that reads back exactly in their width, integers in
// decimal.
std::string traceText(const FrameState& state, const TracedValue::Field& field) {
  return std::visit(
      [&state](auto member) -> std::string {
        const auto& value = state.*member;
        using Value = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, DynamicNumber>) {
          return typedNumber(value);
        } else if constexpr (std::is_floating_point_v<Value>) {
          return shortest(value);
        } else {
          return decimal(value);
        }
      },
      field);
}

}  // namespace

std::string traceRow(std::int64_t frame, const FrameState& state) {
  std::string row = decimal(frame);
  for (const TracedValue& value : kTracedValues) {
    row += ',';
    row += traceText(state, value.field);
  }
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
  if (!written && firstError_ == 0) firstError_ = errno;
}

std::optional<Problem> TraceWriter::close() {
  if (!file_) return std::nullopt;
  if (std::fclose(file_.release()) != 0 && firstError_ == 0) firstError_ = errno;
  if (firstError_ == 0) return std::nullopt;
  return failure("cannot write trace file " + path_ + ": " + std::strerror(firstError_));
}

}  // namespace credits_render
