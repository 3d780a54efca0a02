/*
 * Makes the scene's font request and finds the file that serves it. The request is read back from
 * the font handle, so the match rests on what CreateFontA recorded.
 */
#include "bench/support/program_face.h"

#include "glyphs/font_face.h"
#include "platform/win/font_outlines.h"
#include "platform/win/font_request.h"

win::HFONT createProgramFont() {
  // A negative height asks for 24 units of em height, not of cell height.
  return win::CreateFontA(-24, 0, 0, 0, win::FW_BOLD, 0, 0, 0, win::DEFAULT_CHARSET, win::OUT_TT_PRECIS,
                          win::CLIP_DEFAULT_PRECIS, win::ANTIALIASED_QUALITY, 0, "Arial");
}

std::optional<ProgramFace> findProgramFace(std::string& why) {
  win::LOGFONTA request{};
  if (win::GetObjectA(createProgramFont(), sizeof request, &request) != sizeof request) {
    why = "the font request cannot be read back";
    return std::nullopt;
  }
  const std::optional<glyphs::FontFile> file = glyphs::matchFontFile(win::faceRequestOf(request), why);
  if (!file) return std::nullopt;
  if (file->index != 0) {
    why = file->path + " is a collection; its face " + std::to_string(file->index) + " is not the first";
    return std::nullopt;
  }
  glyphs::FreeTypeFace face;
  if (!face.open(*file, why)) return std::nullopt;
  // Path and em size are copied, so the result does not depend on the local face.
  return ProgramFace{file->path, face.face()->units_per_EM};
}
