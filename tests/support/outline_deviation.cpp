/*
 * Measures how far a flattened outline strays from the curves it replaces. The flat contours
 * become a list of closed chords, then FreeType walks the original outline and the curve callbacks
 * sample points against those chords. All callbacks share one Measure through the user pointer.
 * FreeType passes only a segment's control and end points, so each callback must leave its end
 * point in last as the start of the next.
 */
#include "support/outline_deviation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr int kSamplesPerCurve = 256;

struct Chord {
  double ax, ay, bx, by;
};

double distanceToChord(const Chord& c, double x, double y) {
  const double dx = c.bx - c.ax, dy = c.by - c.ay;
  const double lengthSquared = dx * dx + dy * dy;
  // A chord of zero length keeps t at 0, which avoids a division by zero and measures to its
  // single point.
  double t = lengthSquared > 0.0 ? ((x - c.ax) * dx + (y - c.ay) * dy) / lengthSquared : 0.0;
  // Clamping keeps the foot on the chord itself: from (0, 0) to (10, 0), the point (13, 4) gives t
  // = 1.3, cut to 1, and a distance of 5 rather than 4.
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(x - (c.ax + t * dx), y - (c.ay + t * dy));
}

struct Measure {
  std::vector<Chord> chords;
  FT_Vector last{};
  double worst = 0.0;
  std::size_t nearest = 0;

  // Only the worst sample matters: a sample within the current worst of
  // the chord that was nearest last time cannot raise it.
  void sample(double x, double y) {
    if (chords.empty()) return;
    if (distanceToChord(chords[nearest], x, y) <= worst) return;
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k < chords.size(); ++k) {
      const double d = distanceToChord(chords[k], x, y);
      if (d < best) best = d, nearest = k;
    }
    worst = std::max(worst, best);
  }
};

Measure& measureOf(void* user) { return *static_cast<Measure*>(user); }
double d(FT_Pos v) { return static_cast<double>(v); }

int moveTo(const FT_Vector* to, void* user) {
  measureOf(user).last = *to;
  // Zero tells FreeType to go on; any other value would stop the walk.
  return 0;
}

int lineTo(const FT_Vector* to, void* user) {
  measureOf(user).last = *to;
  return 0;
}

int conicTo(const FT_Vector* c, const FT_Vector* to, void* user) {
  Measure& m = measureOf(user);
  for (int k = 0; k <= kSamplesPerCurve; ++k) {
    const double t = static_cast<double>(k) / kSamplesPerCurve, s = 1.0 - t;
    m.sample(s * s * d(m.last.x) + 2 * s * t * d(c->x) + t * t * d(to->x),
             s * s * d(m.last.y) + 2 * s * t * d(c->y) + t * t * d(to->y));
  }
  m.last = *to;
  return 0;
}

int cubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
  Measure& m = measureOf(user);
  for (int k = 0; k <= kSamplesPerCurve; ++k) {
    const double t = static_cast<double>(k) / kSamplesPerCurve, s = 1.0 - t;
    const double a = s * s * s, b = 3 * s * s * t, c = 3 * s * t * t, e = t * t * t;
    m.sample(a * d(m.last.x) + b * d(c1->x) + c * d(c2->x) + e * d(to->x),
             a * d(m.last.y) + b * d(c1->y) + c * d(c2->y) + e * d(to->y));
  }
  m.last = *to;
  return 0;
}

}  // namespace

double maxChordDeviation(const FT_Outline& outline, const glyphs::FlatOutline& flat) {
  Measure measure;
  for (std::size_t c = 0; c < flat.contourEnds.size(); ++c) {
    const std::size_t begin = flat.contourBegin(c), end = flat.contourEnds[c];
    for (std::size_t k = begin; k < end; ++k) {
      const glyphs::OutlinePoint& a = flat.points[k];
      // The last point joins back to the first: with begin 4 and end 7 the chords are 4-5, 5-6 and
      // 6-4.
      const glyphs::OutlinePoint& b = flat.points[k + 1 < end ? k + 1 : begin];
      measure.chords.push_back({a.x, a.y, b.x, b.y});
    }
  }
  // Zeroed shift and delta leave the coordinates as the outline has them, in the units of the
  // chords.
  FT_Outline_Funcs funcs{};
  funcs.move_to = moveTo;
  funcs.line_to = lineTo;
  funcs.conic_to = conicTo;
  funcs.cubic_to = cubicTo;
  FT_Outline_Decompose(const_cast<FT_Outline*>(&outline), &funcs, &measure);
  return measure.worst;
}
