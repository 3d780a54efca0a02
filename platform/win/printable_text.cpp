#include "platform/win/printable_text.h"

#include <QByteArrayView>
#include <cstdio>

namespace platform {
namespace {

// How many bytes the UTF-8 sequence that `lead` begins says it has; 0 for
// a byte that begins none.
std::size_t sequenceLength(unsigned char lead) {
  if ((lead & 0xE0U) == 0xC0U) return 2;
  if ((lead & 0xF0U) == 0xE0U) return 3;
  if ((lead & 0xF8U) == 0xF0U) return 4;
  return 0;
}

void appendEscaped(std::string& out, const char* format, unsigned value) {
  char escaped[8];
  std::snprintf(escaped, sizeof escaped, format, value);
  out += escaped;
}

void appendAscii(std::string& out, unsigned char byte) {
  switch (byte) {
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default: break;
  }
  if (byte < 0x20U || byte == 0x7FU) {
    appendEscaped(out, "\\x%02x", byte);
  } else {
    out += static_cast<char>(byte);
  }
}

// U+0080 to U+009F, the C1 controls: C2 80 to C2 9F.
bool isC1Control(std::string_view sequence) {
  return sequence.size() == 2 && static_cast<unsigned char>(sequence[0]) == 0xC2U &&
         static_cast<unsigned char>(sequence[1]) < 0xA0U;
}

}  // namespace

std::string printableText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80U) {
      appendAscii(out, byte);
      ++at;
      continue;
    }
    // Qt judges the sequence: overlong forms, surrogates and code points
    // past U+10FFFF are no valid UTF-8.
    const std::size_t length = sequenceLength(byte);
    const std::string_view sequence = text.substr(at, length);
    const bool valid = length != 0 && sequence.size() == length &&
                       QByteArrayView(sequence.data(), static_cast<qsizetype>(length)).isValidUtf8();
    if (!valid) {
      appendEscaped(out, "\\x%02x", byte);
      ++at;
    } else if (isC1Control(sequence)) {
      appendEscaped(out, "\\u%04x", static_cast<unsigned char>(sequence[1]));
      at += sequence.size();
    } else {
      out += sequence;
      at += sequence.size();
    }
  }
  return out;
}

}  // namespace platform
