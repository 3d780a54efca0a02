#include "platform/win/font_request.h"

#include <cstring>

#include "platform/win/windows_types.h"

namespace win {

glyphs::FaceRequest faceRequestOf(const LOGFONTA& font) {
  glyphs::FaceRequest request;
  request.family.assign(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE));
  // GDI's weights are the OpenType scale's, with 0 for "any".
  request.weight = font.lfWeight == FW_DONTCARE ? FW_NORMAL : font.lfWeight;
  request.italic = font.lfItalic != 0;
  // Fontconfig knows languages, not Windows character sets: a Russian font
  // is one that covers Russian.
  if (font.lfCharSet == RUSSIAN_CHARSET) request.language = "ru";
  return request;
}

}  // namespace win
