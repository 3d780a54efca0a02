/*
 * Builds star outlines as corner lists and tests points against closed polygons.
 */
#include "shapes.h"

#include <cmath>
#include <numbers>

std::vector<Point2> starPolygon(double cx, double cy, double outer, double inner, int points) {
  std::vector<Point2> corners;
  for (int k = 0; k < 2 * points; ++k) {
    // Tips and notches alternate, 36 degrees apart for five points.
    const double angle = std::numbers::pi * k / points;
    const double radius = k % 2 == 0 ? outer : inner;
    corners.push_back({cx + radius * std::sin(angle), cy - radius * std::cos(angle)});
  }
  return corners;
}

bool insidePolygon(const std::vector<Point2>& polygon, Point2 p) {
  bool inside = false;
  for (std::size_t k = 0, j = polygon.size() - 1; k < polygon.size(); j = k++) {
    const Point2 a = polygon[k];
    const Point2 b = polygon[j];
    // An edge counts only if its ends lie on different sides of p.y, so horizontal edges never
    // reach the division.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}
