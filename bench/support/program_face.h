// The face the program draws its text with: the font createOutlineFont
// asks for (bold "Arial", 24 units, DEFAULT_CHARSET as on this platform's
// NT family), and the file the outline builder matches for it.
#pragma once

#include <optional>
#include <string>

#include "platform/win/windows_types.h"

// The font request, made with CreateFontA exactly as the scene makes it.
win::HFONT createProgramFont();

struct ProgramFace {
  std::string path;
  unsigned unitsPerEm = 0;
};

// The matched face file and its em square; nothing, with the reason in
// `why`, when there is none or it is a collection (the peer library opens
// only the first face of a file).
std::optional<ProgramFace> findProgramFace(std::string& why);
