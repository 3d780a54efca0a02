// The dynamic number: a value whose numeric type follows what was last
// stored in it.
//
// It is empty (reading as 0), a 16-bit or 32-bit signed integer, or a
// double. Integer steps keep an integer and widen instead of overflowing
// (16 -> 32 bits -> double); a fractional step gives a double. Comparisons
// are numeric. Conversion to an integer rounds to nearest, ties to even.
#pragma once

#include <compare>
#include <cstdint>

class DynamicNumber {
 public:
  enum class Kind { Empty, Int16, Int32, Double };

  DynamicNumber() = default;
  static DynamicNumber int16(std::int16_t value);
  static DynamicNumber int32(std::int32_t value);
  static DynamicNumber real(double value);
  // An integer literal as the program writes it: 16 bits where it fits.
  static DynamicNumber literal(std::int64_t value);

  Kind kind() const { return kind_; }
  bool isEmpty() const { return kind_ == Kind::Empty; }

  double toDouble() const;
  float toSingle() const;
  // Round half to even; values beyond the target range saturate, NaN is 0.
  std::int32_t toInt32() const;
  std::int16_t toInt16() const;

  friend DynamicNumber operator+(const DynamicNumber& x, const DynamicNumber& y);
  friend DynamicNumber operator-(const DynamicNumber& x, const DynamicNumber& y);
  // Integer constants are 16-bit literals where they fit; fractional
  // constants are doubles.
  friend DynamicNumber operator+(const DynamicNumber& x, int y) { return x + literal(y); }
  friend DynamicNumber operator-(const DynamicNumber& x, int y) { return x - literal(y); }
  friend DynamicNumber operator+(const DynamicNumber& x, double y) { return x + real(y); }
  friend DynamicNumber operator-(const DynamicNumber& x, double y) { return x - real(y); }

  // Remainder of the operands rounded to integers (ties to even); its sign
  // follows the dividend. The result is 16-bit when both operands were, else
  // 32-bit. A zero divisor gives an empty value.
  DynamicNumber mod(const DynamicNumber& divisor) const;

  friend std::partial_ordering operator<=>(const DynamicNumber& x, const DynamicNumber& y) {
    return x.toDouble() <=> y.toDouble();
  }
  friend bool operator==(const DynamicNumber& x, const DynamicNumber& y) { return x.toDouble() == y.toDouble(); }
  friend std::partial_ordering operator<=>(const DynamicNumber& x, double y) { return x.toDouble() <=> y; }
  friend bool operator==(const DynamicNumber& x, double y) { return x.toDouble() == y; }

 private:
  Kind kind_ = Kind::Empty;
  std::int32_t integer_ = 0;  // Int16 and Int32
  double real_ = 0.0;         // Double
};
