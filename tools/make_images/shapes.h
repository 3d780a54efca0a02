// Plane figures for the flag's emblem.
#pragma once

#include <vector>

struct Point2 {
  double x = 0.0;
  double y = 0.0;
};

// A star of `points` tips round (cx, cy), the first tip straight up (toward
// smaller y), with tips at `outer` and notches at `inner` from the centre.
std::vector<Point2> starPolygon(double cx, double cy, double outer, double inner, int points);

// Even-odd test.
bool insidePolygon(const std::vector<Point2>& polygon, Point2 p);
