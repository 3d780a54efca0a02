// What a logical font asks of the glyph engine's face matcher.
#pragma once

#include "glyphs/font_face.h"
#include "platform/win/windows_types.h"

namespace win {

// The face name, the weight (FW_DONTCARE as FW_NORMAL), the slant and the
// character set as a language.
glyphs::FaceRequest faceRequestOf(const LOGFONTA& font);

}  // namespace win
