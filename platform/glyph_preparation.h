// The glyphs' solids, made ahead of their display lists. Only compiling a
// list needs the GL context; loading, flattening and tessellating a glyph
// do not, so worker threads do them while the caller compiles the lists of
// the glyphs before, in code order.
//
// One worker reads the outlines from the face, in code order (a FreeType
// face serves one thread at a time); the same worker and the others then
// build the solids, each taking the next glyph not yet taken. Building is
// most of the work, so the solids come ready about as fast as the lists are
// compiled. Without threads the same work is done in turn.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <atomic>
#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/font_outlines.h"
#include "platform/glyph_mesh.h"
#include "platform/glyph_outline.h"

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
  // a worker, such as running out of memory.
  const PreparedGlyph& glyph(std::size_t k);

 private:
  struct Slot {
    PreparedGlyph glyph;
    FlatOutline outline;
    std::atomic<bool> built{false};
  };

  void readOutlines() noexcept;
  void buildSolids() noexcept;
  void readOutline(std::size_t k);
  void fail() noexcept;
  void startWorkers();

  FT_Face face_;
  DWORD first_;
  std::size_t count_;
  double scale_;      // em per design unit
  double tolerance_;  // design units
  FLOAT extrusion_;
  std::unique_ptr<Slot[]> slots_;
  std::atomic<std::size_t> outlined_{0};   // glyphs whose outline has been read, in code order
  std::atomic<std::size_t> nextToBuild_{0};
  std::atomic<bool> failed_{false};
  std::mutex failureLock_;
  std::exception_ptr failure_;  // the first worker's failure
  std::vector<std::thread> workers_;
};

}  // namespace win
