#include "tools/credits_render/output/trace_text.h"

#include <array>
#include <charconv>
#include <type_traits>
#include <variant>

namespace credits_render {
namespace {

// std::to_chars without a format gives the shortest text that reads back
// exactly, in the width of the argument's type.
template <typename Number>
std::string toChars(Number value) {
  std::array<char, 64> text{};
  const auto [end, status] = std::to_chars(text.data(), text.data() + text.size(), value);
  (void)status;  // 64 characters hold every float, double and 64-bit integer
  return std::string(text.data(), end);
}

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

std::string traceRow(std::int64_t frame, const FrameState& state) {
  std::string row = decimal(frame);
  for (const TracedValue& value : kTracedValues) {
    row += ',';
    row += traceText(state, value.field);
  }
  return row;
}

std::string shortest(float value) { return toChars(value); }
std::string shortest(double value) { return toChars(value); }
std::string decimal(std::int64_t value) { return toChars(value); }

std::string typedNumber(const DynamicNumber& value) {
  switch (value.kind()) {
    case DynamicNumber::Kind::Empty: return "empty:0";
    case DynamicNumber::Kind::Int16: return "i16:" + decimal(value.toInt32());
    case DynamicNumber::Kind::Int32: return "i32:" + decimal(value.toInt32());
    case DynamicNumber::Kind::Double: return "f64:" + shortest(value.toDouble());
  }
  return "empty:0";
}

}  // namespace credits_render
