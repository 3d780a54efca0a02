#include "bench/support/ftgl_glyph_lists.h"

#include <FTGL/ftgl.h>

#include <optional>

#include "platform/win/code_page.h"

namespace {

// A code the code page leaves undefined gets the face's missing glyph in
// our lists; a character no face maps does the same here.
constexpr wchar_t kUnmapped = 0xFFFF;

wchar_t characterOf(unsigned code) {
  const std::optional<char32_t> character = win::ansiCodeToUnicode(static_cast<win::BYTE>(code));
  return character ? static_cast<wchar_t>(*character) : kUnmapped;
}

}  // namespace

FtglGlyphs::FtglGlyphs(const std::string& fontFile, unsigned unitsPerEm, float depthEm, bool ownLists)
    : font_(std::make_unique<FTExtrudeFont>(fontFile.c_str())) {
  if (font_->Error() != 0 || unitsPerEm == 0) return;
  // Unhinted outlines, as our builder loads them.
  font_->GlyphLoadFlags(FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
  if (!font_->FaceSize(unitsPerEm, 72)) return;
  font_->Depth(depthEm * static_cast<float>(unitsPerEm));
  font_->UseDisplayList(ownLists);
  emPerPixel_ = 1.0F / static_cast<float>(unitsPerEm);
  ok_ = true;
}

FtglGlyphs::~FtglGlyphs() = default;

void FtglGlyphs::compileInto(GLuint base, unsigned first, unsigned count) {
  for (unsigned code = first; code < first + count; ++code) {
    // Asking for the advance makes the glyph, and with it FTGL's own list;
    // that cannot happen while our list is being compiled.
    const wchar_t character = characterOf(code);
    font_->Advance(&character, 1);
    glNewList(base + code, GL_COMPILE);
    draw(code);
    glEndList();
  }
}

void FtglGlyphs::draw(unsigned code) {
  const wchar_t character = characterOf(code);
  const float advance = font_->Advance(&character, 1);
  glPushMatrix();
  glScalef(emPerPixel_, emPerPixel_, emPerPixel_);
  font_->Render(&character, 1);
  glPopMatrix();
  glTranslatef(advance * emPerPixel_, 0.0F, 0.0F);
}
