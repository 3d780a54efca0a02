// The glyphs' solids, made ahead of their display lists. Only compiling a
// list needs the GL context; loading, flattening and tessellating a glyph
// do not, so worker threads do them while the caller compiles the lists of
// the glyphs before, in code order.
//
// Each worker takes the next glyph nobody has taken and builds its solid,
// reading outlines from the face, in code order, as far as that glyph (a
// FreeType face serves one thread at a time). A glyph the caller needs that
// no worker has taken yet, the caller builds itself: a new thread can take
// milliseconds to start, and without threads the caller does all the work.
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
  enum State { kFree, kTaken, kBuilt };
  struct Slot {
    PreparedGlyph glyph;
    FlatOutline outline;
    std::atomic<int> state{kFree};
  };

  void startWorkers();
  void buildSolids() noexcept;
  bool tryBuild(std::size_t k);
  void readOutlinesUpTo(std::size_t k);
  void readOutline(std::size_t k);
  static void awaitBuilt(const Slot& slot);
  void fail() noexcept;

  FT_Face face_;
  DWORD first_;
  std::size_t count_;
  double scale_;      // em per design unit
  double tolerance_;  // design units
  FLOAT extrusion_;
  std::unique_ptr<Slot[]> slots_;
  std::mutex faceLock_;
  std::size_t outlined_ = 0;  // outlines read, in code order; under faceLock_
  std::atomic<std::size_t> nextForWorkers_{0};
  std::atomic<bool> failed_{false};
  std::mutex failureLock_;
  std::exception_ptr failure_;  // the first worker's failure
  std::vector<std::thread> workers_;
};

}  // namespace win
