// Every glyph list, drawn flat, covers the pixels FreeType itself covers
// with the same outline at the same size: holes, a wrong winding rule or
// badly flattened curves all show as pixels of one and not the other.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <vector>

#include "glyph_lists.h"

namespace {

constexpr int kPixelsPerEm = 1024;
constexpr int kCanvas = 1536;
// Where the glyph origin sits on the canvas, from its bottom left.
constexpr int kOriginX = 256;
constexpr int kOriginY = 512;

using Mask = std::vector<unsigned char>;  // kCanvas rows from the bottom, 1 = covered

Mask drawList(GLuint list) {
  glViewport(0, 0, kCanvas, kCanvas);
  beginFlatInk(kCanvas, kCanvas, kOriginX, kOriginY, kPixelsPerEm);
  glCallList(list);
  Mask pixels(static_cast<std::size_t>(kCanvas) * kCanvas);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, kCanvas, kCanvas, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
  for (unsigned char& p : pixels) p = p >= 128 ? 1 : 0;
  return pixels;
}

// FreeType's own rendering, unhinted, a pixel counting as covered when at
// least half of it is. False when the glyph does not fit the canvas.
bool renderWithFreeType(FT_Face face, FT_UInt glyph, Mask& pixels) {
  pixels.assign(static_cast<std::size_t>(kCanvas) * kCanvas, 0);
  if (FT_Set_Pixel_Sizes(face, 0, kPixelsPerEm) != 0 || FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING) != 0 ||
      FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
    return false;
  }
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  for (unsigned row = 0; row < bitmap.rows; ++row) {
    const int y = kOriginY + face->glyph->bitmap_top - 1 - static_cast<int>(row);
    for (unsigned column = 0; column < bitmap.width; ++column) {
      const int x = kOriginX + face->glyph->bitmap_left + static_cast<int>(column);
      if (x < 0 || y < 0 || x >= kCanvas || y >= kCanvas) return false;
      const unsigned char coverage = bitmap.buffer[static_cast<std::ptrdiff_t>(row) * bitmap.pitch + column];
      pixels[static_cast<std::size_t>(y) * kCanvas + static_cast<std::size_t>(x)] = coverage >= 128 ? 1 : 0;
    }
  }
  return true;
}

// 1 when both are empty.
double intersectionOverUnion(const Mask& a, const Mask& b) {
  std::size_t both = 0, either = 0;
  for (std::size_t k = 0; k < a.size(); ++k) {
    both += a[k] & b[k];
    either += a[k] | b[k];
  }
  return either == 0 ? 1.0 : static_cast<double>(both) / static_cast<double>(either);
}

TEST(GlyphCoverage, EveryPrintableGlyphCoversWhatFreeTypeRenders) {
  const GlyphLists lists(QSize(kCanvas, kCanvas));
  ASSERT_NE(lists.face(), nullptr);
  int inked = 0;
  for (const int code : GlyphLists::printableCodes()) {
    Mask reference;
    ASSERT_TRUE(renderWithFreeType(lists.face(), lists.glyphIndex(code), reference))
        << GlyphLists::describe(code) << " does not fit the canvas";
    const Mask drawn = drawList(lists.list(code));
    const double iou = intersectionOverUnion(drawn, reference);
    EXPECT_GE(iou, 0.98) << GlyphLists::describe(code) << ": intersection over union " << iou;
    for (const unsigned char p : reference) {
      if (p != 0) {
        ++inked;
        break;
      }
    }
  }
  // Empty on both sides would pass too: most glyphs must have ink.
  EXPECT_GT(inked, 150);
}

}  // namespace
