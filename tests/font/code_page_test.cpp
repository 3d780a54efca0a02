// Windows-1251 as the ANSI code page: exact codes, best fits and '?'.
#include <gtest/gtest.h>

#include "platform/win/code_page.h"

namespace {

struct Conversion {
  char16_t unit;
  int code;
};

class AnsiCode : public ::testing::TestWithParam<Conversion> {};

TEST_P(AnsiCode, MatchesTheWindowsConversion) {
  EXPECT_EQ(win::ansiCode(GetParam().unit), GetParam().code) << std::hex << static_cast<int>(GetParam().unit);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, AnsiCode,
    ::testing::Values(Conversion{u'A', 'A'}, Conversion{u'\0', 0}, Conversion{u'я', 0xFF}, Conversion{u'Ж', 0xC6},
                      Conversion{u'Ё', 0xA8}, Conversion{u'€', 0x88}, Conversion{u'…', 0x85},
                      Conversion{u'\u00A0', 0xA0},
                      // Best fits: the letter without its accent, the plain
                      // form of a full-width letter.
                      Conversion{u'é', 'e'}, Conversion{u'Ü', 'U'}, Conversion{u'\uFF21', 'A'},
                      // Nothing near: '?'. A lone half of a surrogate pair too.
                      Conversion{u'中', '?'}, Conversion{u'\xD83D', '?'}));

TEST(AnsiCodeToUnicode, GivesTheCharacterOfEachDefinedCode) {
  EXPECT_EQ(win::ansiCodeToUnicode(0x41), U'A');
  EXPECT_EQ(win::ansiCodeToUnicode(0xC6), U'Ж');
  EXPECT_EQ(win::ansiCodeToUnicode(0xFF), U'я');
  EXPECT_EQ(win::ansiCodeToUnicode(0x88), U'€');
  EXPECT_EQ(win::ansiCodeToUnicode(0x98), std::nullopt);
  // Every defined code converts back to itself.
  for (int code = 0; code <= 255; ++code) {
    const std::optional<char32_t> character = win::ansiCodeToUnicode(static_cast<win::BYTE>(code));
    if (character) {
      EXPECT_EQ(win::ansiCode(static_cast<char16_t>(*character)), code) << code;
    }
  }
}

}  // namespace
