// The peer's glyphs in our list layout. FTGL's FTExtrudeFont builds every
// glyph (into a display list of its own, unless told not to); a glyph is
// drawn scaled from the face's pixels to the em square and then moves by
// its advance, like the lists of wglUseFontOutlinesA.
//
// FTGL works in pixels of a face size: at a size of one pixel per design
// unit its outlines are the design units themselves (26.6 fixed point holds
// them exactly), so the glyphs match ours point for point before
// flattening, and a depth of 0.2 em is 0.2 * unitsPerEm pixels.
#pragma once

#include <GL/gl.h>

#include <memory>
#include <string>

class FTFont;

class FtglGlyphs {
 public:
  // Opens the face; ok() says whether it could. With ownLists, FTGL keeps
  // each glyph it makes in a display list; without, it draws the glyph
  // anew each time. Deleting the object deletes FTGL's lists.
  FtglGlyphs(const std::string& fontFile, unsigned unitsPerEm, float depthEm, bool ownLists);
  ~FtglGlyphs();
  FtglGlyphs(const FtglGlyphs&) = delete;
  FtglGlyphs& operator=(const FtglGlyphs&) = delete;

  bool ok() const { return ok_; }

  // Lists base + c for the codes c from first to first + count - 1:
  // Windows-1251 codes turned into Unicode as our builder turns them.
  // Needs a current context.
  void compileInto(GLuint base, unsigned first, unsigned count);
  // Draws the glyph of one code and moves past it.
  void draw(unsigned code);

 private:
  std::unique_ptr<FTFont> font_;
  float emPerPixel_ = 1.0F;
  bool ok_ = false;
};
