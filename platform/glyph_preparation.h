// The glyphs' solids, made ahead of their display lists. Only compiling a
// list needs the GL context; loading, flattening and tessellating a glyph
// do not, so a worker thread does them in code order while the caller
// compiles the lists of the glyphs before. On one core this costs nothing
// more than doing both in turn.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <atomic>
#include <cstddef>
#include <exception>
#include <memory>
#include <thread>

#include "platform/glyph_mesh.h"
#include "platform/font_outlines.h"

namespace win {

struct PreparedGlyph {
  GlyphMesh mesh;
  GLYPHMETRICSFLOAT metrics{};  // all zero for a code the face has no outline for
  bool tessellated = true;      // false: the tessellator refused the outline, the mesh is empty
};

class GlyphPreparation {
 public:
  // Prepares codes first .. first + count - 1 of `face`, which must stay
  // open, and untouched by anyone else, until this object is gone.
  GlyphPreparation(FT_Face face, DWORD first, DWORD count, FLOAT deviation, FLOAT extrusion);
  ~GlyphPreparation();
  GlyphPreparation(const GlyphPreparation&) = delete;
  GlyphPreparation& operator=(const GlyphPreparation&) = delete;

  // The k-th glyph (from `first`), once it is ready. Rethrows what stopped
  // the worker, such as running out of memory.
  const PreparedGlyph& glyph(std::size_t k);

 private:
  void prepareAll() noexcept;
  void prepare(DWORD code, PreparedGlyph& glyph, FlatOutline& scratch) const;

  FT_Face face_;
  DWORD first_;
  std::size_t count_;
  double scale_;      // em per design unit
  double tolerance_;  // design units
  FLOAT extrusion_;
  std::unique_ptr<PreparedGlyph[]> glyphs_;
  std::atomic<std::size_t> ready_{0};
  std::exception_ptr failure_;  // written before the last ready_ store
  std::thread worker_;
};

}  // namespace win
