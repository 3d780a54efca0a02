/*
 * Converts a string all or nothing: one character without a single-byte code turns the result into
 * Error and leaves count at 0.
 */
#include "scene/print_codes.h"

#include "platform/win/code_page.h"

PrintCodes printCodes(const QString& text) {
  PrintCodes result;
  // The count is a 16-bit number: a longer string cannot be counted.
  if (text.size() > INT16_MAX) {
    result.outcome = PrintCodes::Outcome::Error;
    return result;
  }
  const auto count = static_cast<std::int16_t>(text.size());
  // 256 characters still fit and fill the buffer exactly; 257 leave the default Nothing.
  if (count == 0 || count > PrintCodes::kBufferBytes) return result;

  for (std::int16_t k = 0; k < count; ++k) {
    const int code = win::ansiCode(text.at(k).unicode());
    if (code < 0 || code > 255) {
      result.outcome = PrintCodes::Outcome::Error;
      return result;
    }
    result.codes[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(code);
  }
  result.outcome = PrintCodes::Outcome::Print;
  result.count = count;
  return result;
}
