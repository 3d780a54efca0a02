#include "tools/credits_render/output/shortest_number.h"

#include <array>
#include <charconv>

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

}  // namespace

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
