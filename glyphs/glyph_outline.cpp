#include "glyphs/glyph_outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace glyphs {

namespace {

// A curve finer than this many chords is a font error, not a shape.
constexpr int kMaxSteps = 1024;

// Plain root of squares: std::hypot's care for overflow costs more than the
// whole flattening, and design units never come near it.
double length(double x, double y) { return std::sqrt(x * x + y * y); }

int stepsFor(double deviationBound, double tolerance) {
  const double steps = std::ceil(std::sqrt(deviationBound / tolerance));
  return static_cast<int>(std::clamp(steps, 1.0, static_cast<double>(kMaxSteps)));
}

struct Flattener {
  FlatOutline& out;
  double tolerance;
  FT_Vector last{};
  std::size_t contourStart = 0;
  bool inContour = false;

  void add(double x, double y, bool junction) {
    if (out.points.size() > contourStart) {
      const OutlinePoint& previous = out.points.back();
      if (previous.x == x && previous.y == y) return;
    }
    out.points.push_back({x, y, junction});
  }

  void endContour() {
    if (!inContour) return;
    inContour = false;
    // The outline closes each contour on its first point; that repeat goes.
    if (out.points.size() - contourStart >= 2) {
      const OutlinePoint& first = out.points[contourStart];
      const OutlinePoint& final = out.points.back();
      if (first.x == final.x && first.y == final.y) {
        out.points[contourStart].corner = out.points[contourStart].corner || final.corner;
        out.points.pop_back();
      }
    }
    if (out.points.size() - contourStart < 3) {
      out.points.resize(contourStart);
      return;
    }
    markCorners();
    out.contourEnds.push_back(out.points.size());
  }

  // Until now `corner` said "a junction of outline pieces"; a junction stays
  // a corner only where the outline turns sharply.
  void markCorners() {
    static const double cornerCos = std::cos(kCornerTurnDegrees * std::numbers::pi / 180.0);
    const std::size_t begin = contourStart;
    const std::size_t n = out.points.size() - begin;
    for (std::size_t k = 0; k < n; ++k) {
      OutlinePoint& here = out.points[begin + k];
      if (!here.corner) continue;
      const OutlinePoint& before = out.points[begin + (k + n - 1) % n];
      const OutlinePoint& after = out.points[begin + (k + 1) % n];
      const double inX = here.x - before.x;
      const double inY = here.y - before.y;
      const double outX = after.x - here.x;
      const double outY = after.y - here.y;
      const double cosTurn = (inX * outX + inY * outY) / (length(inX, inY) * length(outX, outY));
      here.corner = cosTurn < cornerCos;
    }
  }
};

Flattener& flattenerOf(void* user) { return *static_cast<Flattener*>(user); }

int moveTo(const FT_Vector* to, void* user) {
  Flattener& f = flattenerOf(user);
  f.endContour();
  f.contourStart = f.out.points.size();
  f.inContour = true;
  f.add(static_cast<double>(to->x), static_cast<double>(to->y), true);
  f.last = *to;
  return 0;
}

int lineTo(const FT_Vector* to, void* user) {
  Flattener& f = flattenerOf(user);
  f.add(static_cast<double>(to->x), static_cast<double>(to->y), true);
  f.last = *to;
  return 0;
}

// B(t) = P0 + t b + t^2 a, with a = P0 - 2 P1 + P2 and b = 2 (P1 - P0). The
// arc over [t, t + h] strays from its chord by exactly
// h^2 |a x b| / (4 |b + (2t + h) a|), so each chord is made about as long as
// the tolerance allows: longer where the curve runs along its axis.
struct Conic {
  double ax, ay, bx, by;
  double cross;  // |a x b|

  // Whether the chord over [t, t + h] stays within the tolerance, in
  // squares, which spares the roots.
  bool within(double t, double h, double tolerance) const {
    const double k = 2.0 * t + h;
    const double cx = bx + k * ax, cy = by + k * ay;
    const double spread = h * h * cross;
    return spread * spread <= 16.0 * tolerance * tolerance * (cx * cx + cy * cy);
  }

  // About the longest step from t that stays within the tolerance. Solving
  // h^2 |a x b| = 4 tol |b + (2t + h) a| for h by iteration converges in a
  // few rounds, as the chord's length changes slowly with h; each round is
  // kept only if it is within, starting from a step that always is:
  // |a x u| <= |a| makes sqrt(4 tol / |a|) safe.
  double step(double t, double tolerance) const {
    const double rest = 1.0 - t;
    if (within(t, rest, tolerance)) return rest;
    double h = std::min(rest, std::sqrt(4.0 * tolerance / length(ax, ay)));
    for (int round = 0; round < 3; ++round) {
      const double k = 2.0 * t + h;
      const double chord = length(bx + k * ax, by + k * ay);
      const double longer = std::min(rest, 0.999 * std::sqrt(4.0 * tolerance * chord / cross));
      if (longer <= h || !within(t, longer, tolerance)) break;
      h = longer;
    }
    return h;
  }
};

int conicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
  Flattener& f = flattenerOf(user);
  const double x0 = static_cast<double>(f.last.x), y0 = static_cast<double>(f.last.y);
  const double x1 = static_cast<double>(control->x), y1 = static_cast<double>(control->y);
  const double x2 = static_cast<double>(to->x), y2 = static_cast<double>(to->y);
  Conic conic{x0 - 2.0 * x1 + x2, y0 - 2.0 * y1 + y2, 2.0 * (x1 - x0), 2.0 * (y1 - y0), 0.0};
  conic.cross = std::fabs(conic.ax * conic.by - conic.ay * conic.bx);
  // |a| / 4 bounds the deviation of the single chord; a straight conic has
  // none.
  if (conic.cross > 0.0 && length(conic.ax, conic.ay) / 4.0 > f.tolerance) {
    int steps = 0;
    for (double t = conic.step(0.0, f.tolerance); t < 1.0 && steps < kMaxSteps; ++steps) {
      f.add(x0 + t * conic.bx + t * t * conic.ax, y0 + t * conic.by + t * t * conic.ay, false);
      t += conic.step(t, f.tolerance);
    }
  }
  f.add(x2, y2, true);
  f.last = *to;
  return 0;
}

int cubicTo(const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* user) {
  Flattener& f = flattenerOf(user);
  const int steps = cubicSteps(f.last, *control1, *control2, *to, f.tolerance);
  const double x0 = static_cast<double>(f.last.x), y0 = static_cast<double>(f.last.y);
  const double x1 = static_cast<double>(control1->x), y1 = static_cast<double>(control1->y);
  const double x2 = static_cast<double>(control2->x), y2 = static_cast<double>(control2->y);
  const double x3 = static_cast<double>(to->x), y3 = static_cast<double>(to->y);
  for (int k = 1; k < steps; ++k) {
    const double t = static_cast<double>(k) / steps;
    const double s = 1.0 - t;
    const double a = s * s * s, b = 3.0 * s * s * t, c = 3.0 * s * t * t, d = t * t * t;
    f.add(a * x0 + b * x1 + c * x2 + d * x3, a * y0 + b * y1 + c * y2 + d * y3, false);
  }
  f.add(x3, y3, true);
  f.last = *to;
  return 0;
}

void reverseContours(FlatOutline& out) {
  for (std::size_t c = 0; c < out.contourEnds.size(); ++c) {
    const auto begin = out.points.begin() + static_cast<std::ptrdiff_t>(out.contourBegin(c));
    const auto end = out.points.begin() + static_cast<std::ptrdiff_t>(out.contourEnds[c]);
    std::reverse(begin, end);
  }
}

}  // namespace

int cubicSteps(const FT_Vector& from, const FT_Vector& control1, const FT_Vector& control2, const FT_Vector& to,
               double tolerance) {
  // |B''| <= 6 max(|P0 - 2 P1 + P2|, |P1 - 2 P2 + P3|): deviation <= 3 M / (4 n^2).
  const double a = length(static_cast<double>(from.x - 2 * control1.x + control2.x),
                          static_cast<double>(from.y - 2 * control1.y + control2.y));
  const double b = length(static_cast<double>(control1.x - 2 * control2.x + to.x),
                          static_cast<double>(control1.y - 2 * control2.y + to.y));
  return stepsFor(3.0 * std::max(a, b) / 4.0, tolerance);
}

void flattenOutline(const FT_Outline& outline, double tolerance, FlatOutline& out) {
  out.clear();
  Flattener flattener{out, tolerance};
  FT_Outline_Funcs funcs{};
  funcs.move_to = moveTo;
  funcs.line_to = lineTo;
  funcs.conic_to = conicTo;
  funcs.cubic_to = cubicTo;
  FT_Outline_Decompose(const_cast<FT_Outline*>(&outline), &funcs, &flattener);
  flattener.endContour();
  if (FT_Outline_Get_Orientation(const_cast<FT_Outline*>(&outline)) == FT_ORIENTATION_POSTSCRIPT) {
    reverseContours(out);
  }
}

}  // namespace glyphs
