// The first sphere's skin, laid round it by the quadric (u round the axis,
// v from pole to pole): eight coloured gores like a beach ball, a dark grid
// of meridians and parallels, white polar caps, and a white equator with
// navy dashes, so every turn of the tumble shows.
#include <array>
#include <cmath>

#include "images.h"
#include "raster.h"

namespace {

constexpr int kWidth = 256;
constexpr int kHeight = 128;

const std::array<Rgb, 4> kGores = {rgb255(222, 44, 52), rgb255(252, 206, 40), rgb255(36, 104, 214),
                                   rgb255(40, 172, 92)};
const Rgb kWhite = rgb255(250, 250, 246);
const Rgb kNavy = rgb255(18, 26, 70);
const Rgb kGrid = rgb255(30, 30, 40);

// Distance from x to the nearest multiple of step.
double offGrid(double x, double step) {
  const double f = x / step - std::floor(x / step);
  return std::min(f, 1.0 - f) * step;
}

bool equatorAt(double u, double v, Rgb& colour) {
  const double fromEquator = std::abs(v - 0.5);
  if (fromEquator > 0.045) return false;
  const bool dash = fromEquator < 0.018 && std::fmod(u * 16.0, 1.0) < 0.5;
  colour = dash ? kNavy : kWhite;
  return true;
}

Rgb skinAt(double u, double v) {
  if (v < 0.07 || v > 0.93) return kWhite;
  Rgb colour;
  if (equatorAt(u, v, colour)) return colour;
  // Meridians between the gores, parallels every 30 degrees.
  if (offGrid(u, 1.0 / 8.0) < 0.004 || offGrid(v, 1.0 / 6.0) < 0.006) return kGrid;
  const auto gore = static_cast<std::size_t>(std::floor(u * 8.0)) % kGores.size();
  // A little shading toward the poles rounds the gores.
  return kGores[gore] * (1.0 - 0.25 * std::pow(std::abs(v - 0.5) * 2.0, 2.0));
}

}  // namespace

QImage sphereImage() { return paint(kWidth, kHeight, 4, skinAt); }
