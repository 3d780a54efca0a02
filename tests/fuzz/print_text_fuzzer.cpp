// A string through glPrint's checks and the code page, down to the codes
// of the glyph lists it would call.
//
// The input's first two bytes say how many times the rest, read as UTF-16
// code units (a lone surrogate too), is repeated: a short input reaches the
// lengths where the rules change, 256 and 32,767 characters.
//
// The properties: the length alone decides between drawing, nothing and
// the error; and each character selects its own code where the code page
// has it, else that of the base letter of its compatibility
// decomposition, else '?'.
#include <QString>
#include <array>
#include <optional>

#include "fuzz_check.h"
#include "platform/win/code_page.h"
#include "scene/print_codes.h"

namespace {

constexpr qsizetype kLongestText = INT16_MAX + 2;

QString textOf(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return {};
  const int repeats = 1 + (data[0] | (data[1] << 8));
  QString unit;
  for (std::size_t k = 2; k + 1 < size; k += 2) unit.append(QChar(static_cast<char16_t>(data[k] | (data[k + 1] << 8))));
  QString text;
  for (int k = 0; k < repeats && !unit.isEmpty() && text.size() < kLongestText; ++k) text.append(unit);
  return text;
}

// The code of each character the code page has, or -1.
const std::array<int, 0x10000>& exactCodes() {
  static const std::array<int, 0x10000> codes = [] {
    std::array<int, 0x10000> table{};
    table.fill(-1);
    for (int code = 0; code <= 255; ++code) {
      const std::optional<char32_t> character = win::ansiCodeToUnicode(static_cast<win::BYTE>(code));
      if (character && *character < 0x10000) table[*character] = code;
    }
    return table;
  }();
  return codes;
}

int expectedCode(char16_t unit) {
  if (const int exact = exactCodes()[unit]; exact >= 0) return exact;
  const QString decomposed = QString(QChar(unit)).normalized(QString::NormalizationForm_KD);
  if (decomposed.isEmpty() || decomposed.at(0) == QChar(unit)) return '?';
  for (qsizetype k = 1; k < decomposed.size(); ++k)
    if (!decomposed.at(k).isMark()) return '?';
  const int base = exactCodes()[decomposed.at(0).unicode()];
  return base >= 0 ? base : '?';
}

void requireOutcomeOfLength(const QString& text, const PrintCodes& codes) {
  const qsizetype length = text.size();
  if (length > INT16_MAX) FUZZ_REQUIRE(codes.outcome == PrintCodes::Outcome::Error);
  else if (length == 0 || length > PrintCodes::kBufferBytes) FUZZ_REQUIRE(codes.outcome == PrintCodes::Outcome::Nothing);
  // This code page has a single-byte code for every character.
  else FUZZ_REQUIRE(codes.outcome == PrintCodes::Outcome::Print && codes.count == length);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text = textOf(data, size);
  const PrintCodes codes = printCodes(text);
  requireOutcomeOfLength(text, codes);
  if (codes.outcome != PrintCodes::Outcome::Print) return 0;
  // The first repetition holds every character of the text.
  const qsizetype distinct = std::min<qsizetype>(codes.count, (static_cast<qsizetype>(size) - 2) / 2);
  for (qsizetype k = 0; k < distinct; ++k)
    FUZZ_REQUIRE(codes.codes[static_cast<std::size_t>(k)] == expectedCode(text.at(k).unicode()));
  return 0;
}
