// How closely a flattened outline follows the font's curves: the measure
// the flattening tolerance promises, taken independently of the flattener
// by sampling every curve densely. For tests and benchmarks.
#pragma once

#include <ft2build.h>
#include FT_OUTLINE_H

#include "glyphs/glyph_outline.h"

// The largest distance, in design units, from a sampled point of the
// outline's curves to the nearest chord of `flat`.
double maxChordDeviation(const FT_Outline& outline, const glyphs::FlatOutline& flat);
