/*
 * Arithmetic on numbers that carry their kind at run time. A Double operand makes a sum or
 * difference Double; otherwise the work is done in 64 bits and fitInteger picks the result's kind,
 * which widens when the value needs it but does not drop below the wider operand's. Conversions to
 * integers round and clamp instead of wrapping.
 */
#include "scene/dynamic_number.h"

#include <cmath>
#include <limits>

namespace {
using Kind = DynamicNumber::Kind;

// Empty takes part in arithmetic as a 16-bit zero.
Kind integerKind(Kind kind) { return kind == Kind::Empty ? Kind::Int16 : kind; }

// The narrowest kind, not narrower than `atLeast`, that holds the value.
DynamicNumber fitInteger(std::int64_t value, Kind atLeast) {
  // Two Int16 operands, 32767 + 1, give 32768, which fails this test and becomes an Int32. An
  // Int32 5 minus 5 stays Int32, since atLeast bars the narrow kind.
  if (atLeast == Kind::Int16 && value >= std::numeric_limits<std::int16_t>::min() &&
      value <= std::numeric_limits<std::int16_t>::max()) {
    return DynamicNumber::int16(static_cast<std::int16_t>(value));
  }
  if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max()) {
    return DynamicNumber::int32(static_cast<std::int32_t>(value));
  }
  // Past 32 bits the value goes on as a Double, which holds any sum or difference of two 32-bit
  // numbers exactly.
  return DynamicNumber::real(static_cast<double>(value));
}

Kind widerKind(Kind x, Kind y) { return integerKind(x) == Kind::Int32 || integerKind(y) == Kind::Int32 ? Kind::Int32 : Kind::Int16; }

std::int64_t integerValue(const DynamicNumber& x) { return x.toInt32(); }

// nearbyint follows the current rounding mode; under the default one, 2.5 gives 2 and 3.5 gives 4.
double roundHalfEven(double value) { return std::nearbyint(value); }

template <typename T>
T saturatingRound(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = roundHalfEven(value);
  // The limits are tested before the cast, because casting a double outside T's range is
  // undefined. As an int16, 40000.0 gives 32767.
  if (rounded <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if (rounded >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(rounded);
}
}  // namespace

DynamicNumber DynamicNumber::int16(std::int16_t value) {
  DynamicNumber number;
  number.kind_ = Kind::Int16;
  number.integer_ = value;
  return number;
}

DynamicNumber DynamicNumber::int32(std::int32_t value) {
  DynamicNumber number;
  number.kind_ = Kind::Int32;
  number.integer_ = value;
  return number;
}

DynamicNumber DynamicNumber::real(double value) {
  DynamicNumber number;
  number.kind_ = Kind::Double;
  number.real_ = value;
  return number;
}

DynamicNumber DynamicNumber::literal(std::int64_t value) { return fitInteger(value, Kind::Int16); }

double DynamicNumber::toDouble() const {
  switch (kind_) {
    case Kind::Empty:
      return 0.0;
    case Kind::Int16:
    case Kind::Int32:
      return integer_;
    case Kind::Double:
      return real_;
  }
  return 0.0;
}

float DynamicNumber::toSingle() const { return static_cast<float>(toDouble()); }

std::int32_t DynamicNumber::toInt32() const {
  return kind_ == Kind::Double ? saturatingRound<std::int32_t>(real_) : integer_;
}

std::int16_t DynamicNumber::toInt16() const { return saturatingRound<std::int16_t>(toDouble()); }

DynamicNumber operator+(const DynamicNumber& x, const DynamicNumber& y) {
  if (x.kind() == Kind::Double || y.kind() == Kind::Double) return DynamicNumber::real(x.toDouble() + y.toDouble());
  return fitInteger(integerValue(x) + integerValue(y), widerKind(x.kind(), y.kind()));
}

DynamicNumber operator-(const DynamicNumber& x, const DynamicNumber& y) {
  if (x.kind() == Kind::Double || y.kind() == Kind::Double) return DynamicNumber::real(x.toDouble() - y.toDouble());
  return fitInteger(integerValue(x) - integerValue(y), widerKind(x.kind(), y.kind()));
}

DynamicNumber DynamicNumber::mod(const DynamicNumber& divisor) const {
  // Double operands are rounded before dividing: 7.5 mod 2 is 8 % 2, so 0. In 64 bits the lowest
  // int32 % -1 is defined too.
  const std::int64_t dividendValue = toInt32();
  const std::int64_t divisorValue = divisor.toInt32();
  // A divisor such as 0.4 has also rounded to zero by now.
  if (divisorValue == 0) return {};
  const bool bothNarrow = integerKind(kind_) == Kind::Int16 && integerKind(divisor.kind_) == Kind::Int16;
  // The remainder takes the dividend's sign: -7 mod 3 is -1. A Double operand makes the result
  // Int32.
  return fitInteger(dividendValue % divisorValue, bothNarrow ? Kind::Int16 : Kind::Int32);
}
