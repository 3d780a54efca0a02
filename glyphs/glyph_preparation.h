// The glyphs' solids, made ahead of the caller, which takes them in code
// order to compile each into a display list. Only compiling a list needs
// the GL context; loading, flattening and tessellating a glyph do not, so
// worker threads do them while the caller compiles the lists of the glyphs
// before.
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
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "glyphs/glyph_mesh.h"
#include "glyphs/glyph_metrics.h"
#include "glyphs/glyph_outline.h"

namespace glyphs {

// The character a code stands for in the caller's encoding; nothing where
// it stands for none, which gets the face's missing-glyph shape, as does a
// character the face lacks. Called by one thread at a time.
using CharacterOfCode = std::function<std::optional<char32_t>(std::uint32_t code)>;

struct PreparedGlyph {
  GlyphMesh mesh;
  GlyphMetrics metrics{};   // all zero for a code the face has no outline for
  bool tessellated = true;  // false: the tessellator refused the outline, the mesh is empty
};

class GlyphPreparation {
 public:
  // Prepares codes first .. first + count - 1 of `face`, which must stay
  // open, and untouched by anyone else, until this object is gone. Curves
  // are flattened to within `deviation` em (0: one design unit); the
  // solids are `extrusion` em deep.
  GlyphPreparation(FT_Face face, CharacterOfCode characterOf, std::uint32_t first, std::size_t count, float deviation,
                   float extrusion);
  ~GlyphPreparation();
  GlyphPreparation(const GlyphPreparation&) = delete;
  GlyphPreparation& operator=(const GlyphPreparation&) = delete;

  // The k-th glyph (from `first`), once it is ready; the caller's from then
  // on, to draw or take apart, while this object lives. Rethrows what
  // stopped a worker, such as running out of memory.
  PreparedGlyph& glyph(std::size_t k);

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

  FT_UInt glyphIndexOf(std::uint32_t code) const;

  FT_Face face_;
  CharacterOfCode characterOf_;  // under faceLock_
  std::uint32_t first_;
  std::size_t count_;
  double scale_;      // em per design unit
  double tolerance_;  // design units
  float extrusion_;
  std::unique_ptr<Slot[]> slots_;
  std::mutex faceLock_;
  std::size_t outlined_ = 0;  // outlines read, in code order; under faceLock_
  std::atomic<std::size_t> nextForWorkers_{0};
  std::atomic<bool> failed_{false};
  std::mutex failureLock_;
  std::exception_ptr failure_;  // the first worker's failure
  std::vector<std::thread> workers_;
};

}  // namespace glyphs
