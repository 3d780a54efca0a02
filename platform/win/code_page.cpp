#include "platform/win/code_page.h"

#include <iconv.h>

#include <QChar>
#include <QString>
#include <array>
#include <cstdint>

namespace win {

namespace {

constexpr const char* kIconvName = "CP1251";

// One converter per direction, opened once: opening loads a conversion
// module, which costs far more than a conversion.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (valid()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts `length` bytes; returns the number of bytes written, or -1
  // when the input has no conversion or the output does not fit.
  int convert(const char* input, std::size_t length, char* output, std::size_t capacity) const {
    if (!valid()) return -1;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(input);
    char* out = output;
    std::size_t inLeft = length;
    std::size_t outLeft = capacity;
    if (iconv(cd_, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0) return -1;
    return static_cast<int>(capacity - outLeft);
  }

 private:
  bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t cd_;
};

// The exact single-byte code of a code unit, or -1.
int exactCode(char16_t unit) {
  static const Converter toCodePage(kIconvName, "UTF-16LE");
  const char input[2] = {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
  char output[4];
  if (toCodePage.convert(input, sizeof input, output, sizeof output) != 1) return -1;
  return static_cast<unsigned char>(output[0]);
}

// Best fit: the compatibility decomposition's base character, when all that
// follows it is combining marks ("é" gives "e", a full-width "Ａ" gives "A").
// iconv's own transliteration is not used: it follows the locale.
int bestFitCode(char16_t unit) {
  const QString decomposed = QString(QChar(unit)).normalized(QString::NormalizationForm_KD);
  if (decomposed.isEmpty() || decomposed.at(0).unicode() == unit) return -1;
  for (qsizetype k = 1; k < decomposed.size(); ++k) {
    if (!decomposed.at(k).isMark()) return -1;
  }
  return exactCode(decomposed.at(0).unicode());
}

int computeAnsiCode(char16_t unit) {
  if (const int exact = exactCode(unit); exact >= 0) return exact;
  if (const int fit = bestFitCode(unit); fit >= 0) return fit;
  return '?';
}

}  // namespace

int ansiCode(char16_t unit) {
  // The frame converts its strings on every tick; each code unit is looked
  // up through iconv once and remembered.
  static std::array<std::int16_t, 0x10000> known = [] {
    std::array<std::int16_t, 0x10000> table{};
    table.fill(-1);
    return table;
  }();
  std::int16_t& code = known[unit];
  if (code < 0) code = static_cast<std::int16_t>(computeAnsiCode(unit));
  return code;
}

std::optional<char32_t> ansiCodeToUnicode(BYTE code) {
  static const Converter fromCodePage("UTF-32LE", kIconvName);
  const char input = static_cast<char>(code);
  unsigned char output[4];
  if (fromCodePage.convert(&input, 1, reinterpret_cast<char*>(output), sizeof output) != 4) return std::nullopt;
  return static_cast<char32_t>(output[0] | (output[1] << 8) | (output[2] << 16) | (output[3] << 24));
}

}  // namespace win
