// --fps's rates: each form it takes read as the exact ratio it names, and
// the texts it refuses with the reason.
#include <gtest/gtest.h>

#include "tools/credits_render/cli/frame_rate.h"

namespace credits_render {
namespace {

// Checks how rate texts turn into exact numerator and denominator pairs, and back into text. Two
// tables drive the parser: accepted texts are paired with the ratio expected, refused ones with
// the reason expected in the string passed alongside. A last test covers rates derived from a
// frame interval in milliseconds, and the printed form.
struct ReadRate {
  const char* text;
  FrameRate rate;
};

TEST(FrameRate, EachFormIsReadAsTheExactRatioItNames) {
  // Decimals are expected reduced: 12.5 is 125/10, so 25/2. The NTSC decimals are the exception:
  // 29.97 gives 30000/1001, while the ratio 2997/100 stays itself.
  const ReadRate cases[] = {
      {"30", {30, 1}},          {"60", {60, 1}},         {"1", {1, 1}},          {"1000", {1000, 1}},
      {"12.5", {25, 2}},        {"1.001", {1001, 1000}}, {"25.0", {25, 1}},      {"999.999", {999999, 1000}},
      {"30000/1001", {30000, 1001}}, {"24000/1001", {24000, 1001}}, {"60/2", {30, 1}}, {"3000000/3000", {1000, 1}},
      // The NTSC rates by their decimals, however many places they are
      // written with; a ratio is taken as written.
      {"29.97", {30000, 1001}}, {"29.970", {30000, 1001}}, {"23.976", {24000, 1001}}, {"23.98", {24000, 1001}},
      {"47.952", {48000, 1001}}, {"59.94", {60000, 1001}}, {"119.88", {120000, 1001}}, {"2997/100", {2997, 100}},
  };
  for (const ReadRate& read : cases) {
    std::string why;
    const auto rate = parseFrameRate(read.text, why);
    // Stops the test on a refusal, since the next line dereferences the result.
    ASSERT_TRUE(rate) << read.text << ": " << why;
    EXPECT_EQ(*rate, read.rate) << read.text << " read as " << frameRateText(*rate);
  }
}

// The reason is compared whole, so a change of wording in the parser has to be made here too.
struct RefusedRate {
  const char* text;
  const char* why;
};

TEST(FrameRate, ZeroNegativeMalformedAndAbsurdRatesAreRefusedWithTheReason) {
  const std::string forms = "is not a whole number (30), a decimal of up to 3 places (29.97) or a ratio (30000/1001)";
  const std::string range = "is not from 1 to 1000 frames a second";
  // The rows borrow their text from the two strings above through c_str(), so those must outlive
  // the table. Some rows also fix which reason wins: 0/0 divides by 0 rather than being out of
  // range, and 1000001/1000 is out of range although its numerator also exceeds 1000000.
  const RefusedRate cases[] = {
      {"0", range.c_str()},       {"0/1001", range.c_str()},  {"0.5", range.c_str()},     {"999/1000", range.c_str()},
      {"-30", range.c_str()},     {"-29.97", range.c_str()},  {"1001", range.c_str()},    {"1000.001", range.c_str()},
      {"1000001/1000", range.c_str()}, {"99999999999999999999", range.c_str()},
      {"99999999999999999999/1", range.c_str()},
      {"30/0", "divides by 0"},   {"0/0", "divides by 0"},
      {"29.9701", forms.c_str()}, {"30.", forms.c_str()},     {".5", forms.c_str()},      {"30/", forms.c_str()},
      {"/1001", forms.c_str()},   {"30/1001/2", forms.c_str()}, {"1e3", forms.c_str()},   {"+30", forms.c_str()},
      {" 30", forms.c_str()},     {"30fps", forms.c_str()},   {"29,97", forms.c_str()},   {"1.2.3", forms.c_str()},
      {"30000/1001.0", forms.c_str()}, {"--30", forms.c_str()}, {"", forms.c_str()},
      // In range, but no 32-bit time base holds it.
      {"1000001/1001", "has a side over 1000000 in lowest terms"},
  };
  for (const RefusedRate& refused : cases) {
    std::string why;
    const auto rate = parseFrameRate(refused.text, why);
    // The message dereferences the rate only when the expectation fails, which is when there is
    // one.
    EXPECT_FALSE(rate) << "'" << refused.text << "' read as " << frameRateText(*rate);
    EXPECT_EQ(why, refused.why) << "'" << refused.text << "'";
  }
}

TEST(FrameRate, AnIntervalIsTheRateOfOneFrameEveryThatManyMilliseconds) {
  // 1000/33 has no common factor and stays; 1000/40 reduces to 25/1.
  EXPECT_EQ(frameRateOfInterval(33), (FrameRate{1000, 33}));
  EXPECT_EQ(frameRateOfInterval(40), (FrameRate{25, 1}));
  EXPECT_EQ(frameRateOfInterval(1), (FrameRate{1000, 1}));
  EXPECT_EQ(frameRateOfInterval(1000), (FrameRate{1, 1}));
  // A denominator of 1 is left out of the text.
  EXPECT_EQ(frameRateText(frameRateOfInterval(40)), "25");
  EXPECT_EQ(frameRateText(FrameRate{30000, 1001}), "30000/1001");
}

}  // namespace
}  // namespace credits_render
