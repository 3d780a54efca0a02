// A glyph's outline flattened to polygons, in the font's design units.
//
// Curves become chords whose distance from the curve stays within a
// tolerance; each point knows whether the outline has a sharp corner there,
// which decides whether the side walls are shaded smooth across it.
#pragma once

#include <ft2build.h>
#include FT_OUTLINE_H

#include <cstddef>
#include <vector>

namespace glyphs {

struct OutlinePoint {
  double x;
  double y;
  bool corner;  // the outline turns sharply here
};

// All contours of a glyph, one after another, with the fill on the right of
// the direction of travel (the TrueType orientation) whatever the font's
// own, and without repeated points. The buffers keep their capacity across
// glyphs.
struct FlatOutline {
  std::vector<OutlinePoint> points;
  std::vector<std::size_t> contourEnds;  // one past each contour's last point

  void clear() {
    points.clear();
    contourEnds.clear();
  }
  std::size_t contourBegin(std::size_t contour) const { return contour == 0 ? 0 : contourEnds[contour - 1]; }
};

// Junctions of outline pieces that turn by more than this many degrees are
// corners; points inside a curve never are.
inline constexpr double kCornerTurnDegrees = 30.0;

// Chords for a cubic piece so that none strays more than `tolerance` from
// its curve: |B''| bounds the deviation of a chord over a parameter step h
// by |B''| h^2 / 8. (TrueType's quadratic pieces are flattened more
// closely, from the exact deviation of each chord.)
int cubicSteps(const FT_Vector& from, const FT_Vector& control1, const FT_Vector& control2, const FT_Vector& to,
               double tolerance);

// Flattens an outline whose points are in design units (loaded with
// FT_LOAD_NO_SCALE); tolerance in design units, > 0. Degenerate contours
// (fewer than three distinct points) are left out.
void flattenOutline(const FT_Outline& outline, double tolerance, FlatOutline& out);

}  // namespace glyphs
