// The font's glyph lists built on a real GL context, as the scene builds
// them, beside a FreeType face of the same font file for reference.
#pragma once

#include <GL/gl.h>

#include <QSize>
#include <QString>
#include <array>
#include <vector>

#include "glyphs/font_face.h"
#include "platform/win/font_outlines.h"
#include "support/offscreen_gl.h"

class GlyphLists {
 public:
  explicit GlyphLists(QSize size = QSize(64, 64));
  ~GlyphLists();

  GLuint list(int code) const { return base_ + static_cast<GLuint>(code); }
  const win::GLYPHMETRICSFLOAT& metrics(int code) const { return metrics_[static_cast<std::size_t>(code)]; }
  // The reference face, opened on the file the lists were built from.
  FT_Face face() const { return face_.face(); }
  QSize size() const { return size_; }

  // Codes 32 to 255 whose Windows-1251 character is printable.
  static std::vector<int> printableCodes();
  // "code 0xC6 (U+0416 Ж)", for failure messages.
  static std::string describe(int code);
  // The glyph of a code in the reference face.
  FT_UInt glyphIndex(int code) const;

 private:
  QSize size_;
  OffscreenGl gl_;
  GLuint base_ = 0;
  std::array<win::GLYPHMETRICSFLOAT, 256> metrics_{};
  glyphs::FreeTypeFace face_;
};

// Sets the current context up to draw glyphs flat, white on black, on a
// cleared canvas of width x height pixels: one em is `pixelsPerEm` pixels,
// and the glyph origin sits at (originX, originY) from the bottom left.
void beginFlatInk(int width, int height, float originX, float originY, float pixelsPerEm);

// The triangles GL is given while a list runs, read back in feedback mode,
// with each vertex's normal in eye coordinates (lighting turns normals into
// colours; see the implementation).
struct FedVertex {
  float x, y, z;
  float nx, ny, nz;
};
using FedTriangle = std::array<FedVertex, 3>;

// Runs `list` under an identity model-view matrix, seen from the front
// (tilted so that walls show), with the faces of `cull` culled (GL_BACK,
// GL_FRONT, or 0 for none); needs a current context.
std::vector<FedTriangle> feedTriangles(GLuint list, GLenum cull = 0);
