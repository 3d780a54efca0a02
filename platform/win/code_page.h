// The ANSI code page of this platform: Windows-1251 (Cyrillic), because the
// program's own texts are Russian. Each character of a printed string
// selects the glyph list of its single-byte code, and the outline builder
// makes list c from the character that code c stands for.
#pragma once

#include <optional>

#include "platform/win/windows_types.h"

namespace win {

// The code of one UTF-16 code unit in the ANSI code page, as the Windows
// conversion gives it: the exact code where the code page has the
// character, else the code of its best fit (the letter without its accents,
// or the plain form of a compatibility character), else '?'. A code page
// with double-byte characters could return codes above 255; this one never
// does.
int ansiCode(char16_t unit);

// The Unicode character that the single-byte code stands for, or nothing
// where the code page leaves the code undefined (0x98 in Windows-1251).
std::optional<char32_t> ansiCodeToUnicode(BYTE code);

}  // namespace win
