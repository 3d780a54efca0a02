// What glPrint makes of a string before it draws anything: the checks on
// its length and its characters, and the single-byte code of each
// character, which selects that character's glyph list. No GL is needed,
// so the checks can be exercised on their own.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

struct PrintCodes {
  enum class Outcome {
    Print,    // codes[0 .. count - 1] are the lists to call
    Nothing,  // empty, or longer than the text buffer: nothing is drawn or shown
    Error,    // the string cannot be converted: the error is shown
  };
  static constexpr int kBufferBytes = 256;

  Outcome outcome = Outcome::Nothing;
  std::int16_t count = 0;
  std::array<std::uint8_t, kBufferBytes> codes{};
};

PrintCodes printCodes(const QString& text);
