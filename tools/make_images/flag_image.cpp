// The flag: six bold vertical bands (their widths breathe as the wave runs
// through them) between white borders, and a white disc with a navy ring
// and a golden star that the wave visibly squeezes.
//
// The frame modulates its text by the flag's texel at the top of its right
// edge (where the flag's drawing leaves the texture coordinate), so the top
// border stays pure white there and the text keeps its own colours.
#include <array>
#include <cmath>

#include "images.h"
#include "raster.h"
#include "shapes.h"

namespace {

constexpr int kSize = 256;

const std::array<Rgb, 6> kBands = {rgb255(206, 28, 58),  rgb255(242, 104, 26), rgb255(250, 196, 36),
                                   rgb255(36, 168, 104), rgb255(28, 116, 204), rgb255(112, 48, 168)};
const Rgb kWhite = rgb255(255, 255, 255);
const Rgb kGold = rgb255(246, 190, 40);
const Rgb kNavy = rgb255(20, 30, 84);

Rgb bandAt(double u) {
  const auto band = static_cast<std::size_t>(std::min(5.0, std::floor(u * 6.0)));
  return kBands[band];
}

// Borders and the thin gold rules that separate them from the bands; the
// body shows through where this returns false.
bool borderAt(double v, Rgb& colour) {
  const double fromEdge = std::min(v, 1.0 - v);
  if (fromEdge < 0.1) {
    colour = kWhite;
    return true;
  }
  if (fromEdge < 0.12) {
    colour = kGold;
    return true;
  }
  return false;
}

bool emblemAt(double u, double v, Rgb& colour) {
  static const std::vector<Point2> star = starPolygon(0.5, 0.505, 0.2, 0.08, 5);
  const double r = std::hypot(u - 0.5, v - 0.5);
  if (r > 0.3) return false;
  if (r > 0.255) colour = kNavy;
  else if (r > 0.24) colour = kGold;
  else colour = insidePolygon(star, {u, v}) ? kGold : kWhite;
  if (insidePolygon(star, {u, v}) && std::hypot(u - 0.5, v - 0.505) < 0.045) colour = kNavy;
  return true;
}

Rgb flagAt(double u, double v) {
  Rgb colour;
  if (borderAt(v, colour)) return colour;
  if (emblemAt(u, v, colour)) return colour;
  return bandAt(u);
}

}  // namespace

QImage flagImage() { return paint(kSize, kSize, 4, flagAt); }
