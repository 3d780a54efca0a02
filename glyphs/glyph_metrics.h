// Where a glyph sits and how far it moves the pen, in em units (the em
// square is 1.0), from the face's metrics in design units.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

namespace glyphs {

struct GlyphMetrics {
  float blackBoxWidth = 0.0F;   // the outline's bounding box
  float blackBoxHeight = 0.0F;
  float originX = 0.0F;         // its top left corner, from the pen on the baseline
  float originY = 0.0F;
  float advanceX = 0.0F;        // the pen's move to the next glyph
  float advanceY = 0.0F;        // always 0: text runs along the baseline
};

// `scale` is em per design unit; each figure is rounded once, to float.
GlyphMetrics emMetrics(const FT_Glyph_Metrics& metrics, double scale);

}  // namespace glyphs
