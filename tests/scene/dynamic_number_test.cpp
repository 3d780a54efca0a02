// The dynamic number: widening, fractional steps, comparisons, rounding.
#include <gtest/gtest.h>

#include <limits>

#include "scene/dynamic_number.h"

namespace {
using Kind = DynamicNumber::Kind;

TEST(DynamicNumber, EmptyReadsAsZeroAndTakesTheTypeOfAnIntegerStep) {
  const DynamicNumber empty;
  EXPECT_EQ(empty.kind(), Kind::Empty);
  EXPECT_EQ(empty.toDouble(), 0.0);
  EXPECT_TRUE(empty == 0.0);
  // The step is an int, which picks the integer addition; a 15.0 would be a fractional step.
  const DynamicNumber stepped = empty + 15;
  EXPECT_EQ(stepped.kind(), Kind::Int16);
  EXPECT_EQ(stepped.toInt32(), 15);
}

struct WideningCase {
  DynamicNumber start;
  int step;
  Kind kind;
  // A double, so that it can hold 2147483648, one more than a 32-bit integer takes.
  double value;
};

class Widening : public ::testing::TestWithParam<WideningCase> {};

TEST_P(Widening, IntegerStepsWidenInsteadOfOverflowing) {
  const WideningCase c = GetParam();
  // The kind is checked beside the value, because a sum may be numerically right and still have
  // the wrong width.
  const DynamicNumber result = c.start + c.step;
  EXPECT_EQ(result.kind(), c.kind);
  EXPECT_EQ(result.toDouble(), c.value);
}

// Each limit is met from its own side: 32766 + 1 still fits 16 bits, 32767 + 1 moves to 32 bits,
// and the largest 32-bit value + 1 moves to a double. 5 + 1 stays Int32, as a small result does
// not narrow the kind.
INSTANTIATE_TEST_SUITE_P(
    Steps, Widening,
    ::testing::Values(WideningCase{DynamicNumber::int16(32766), 1, Kind::Int16, 32767},
                      WideningCase{DynamicNumber::int16(32767), 1, Kind::Int32, 32768},
                      WideningCase{DynamicNumber::int16(-32768), -1, Kind::Int32, -32769},
                      WideningCase{DynamicNumber::int32(5), 1, Kind::Int32, 6},
                      WideningCase{DynamicNumber::int32(std::numeric_limits<std::int32_t>::max()), 1, Kind::Double,
                                   2147483648.0},
                      WideningCase{DynamicNumber::real(0.5), 1, Kind::Double, 1.5}));

TEST(DynamicNumber, FractionalStepsGiveDoublesWithOneIeeeAddition) {
  DynamicNumber y = DynamicNumber::int16(-3);
  y = y + 0.05;
  EXPECT_EQ(y.kind(), Kind::Double);
  // Exact equality is meant: the same single double addition stands on both sides, so a detour
  // through float or a decimal type would show.
  EXPECT_EQ(y.toDouble(), -3.0 + 0.05);
  DynamicNumber x = DynamicNumber::int16(0);
  for (int k = 0; k < 20; ++k) x = x - 0.2;
  // Built by the same 20 subtractions, not as -4.0, because each one rounds and the errors add up.
  double expected = 0.0;
  for (int k = 0; k < 20; ++k) expected -= 0.2;
  EXPECT_EQ(x.toDouble(), expected);
  EXPECT_TRUE(x < -4.0);  // the double arithmetic passes just below -4
}

TEST(DynamicNumber, ComparisonsAreNumericAcrossKinds) {
  // Rounding the right side to an integer first would make this 3 < 3 and fail.
  EXPECT_TRUE(DynamicNumber::int16(3) < DynamicNumber::real(3.05));
  EXPECT_TRUE(DynamicNumber::int32(6) > DynamicNumber::int16(5));
  EXPECT_TRUE(DynamicNumber::int16(5) == DynamicNumber::real(5.0));
  EXPECT_TRUE(DynamicNumber() == DynamicNumber::int16(0));
}

struct RoundingCase {
  double value;
  std::int32_t expected;
};

class Rounding : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(Rounding, ConversionRoundsHalfToEven) {
  EXPECT_EQ(DynamicNumber::real(GetParam().value).toInt32(), GetParam().expected);
}

// The ties go to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2, where rounding
// half up would give 1, 2 and 3. 1e12 does not fit and stops at the largest 32-bit value instead
// of wrapping.
INSTANTIATE_TEST_SUITE_P(Values, Rounding,
                         ::testing::Values(RoundingCase{0.5, 0}, RoundingCase{1.5, 2}, RoundingCase{2.5, 2},
                                           RoundingCase{-0.5, 0}, RoundingCase{-1.5, -2}, RoundingCase{-240.0, -240},
                                           RoundingCase{720.4, 720}, RoundingCase{1e12, 2147483647}));

TEST(DynamicNumber, ModRoundsItsOperandsAndKeepsAnInteger) {
  // The left operand rounds to 720 before the division, so the remainder is exactly 0 and not the
  // tiny fraction.
  const DynamicNumber wrapped = DynamicNumber::real(720.0000000001).mod(DynamicNumber::literal(720));
  EXPECT_EQ(wrapped.kind(), Kind::Int32);
  EXPECT_EQ(wrapped.toInt32(), 0);
  EXPECT_EQ(DynamicNumber::int16(721).mod(DynamicNumber::literal(720)).kind(), Kind::Int16);
  // -7.5 is a tie and rounds to the even -8; -8 mod 5 is -3, with the sign of the left operand.
  // Cutting to -7 would give -2.
  EXPECT_EQ(DynamicNumber::real(-7.5).mod(DynamicNumber::literal(5)).toInt32(), -3);
  // An empty divisor reads as zero, and the result is then empty rather than a number.
  EXPECT_TRUE(DynamicNumber::int16(1).mod(DynamicNumber()).isEmpty());
}

}  // namespace
