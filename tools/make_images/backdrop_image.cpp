// The backdrop tile: a nebula of violet and rose clouds with pale hot spots.
// It is built only from noise that wraps round the tile, so the 12 x 7
// repetitions behind the scene meet without a seam.
#include <cmath>

#include "images.h"
#include "periodic_noise.h"
#include "raster.h"

namespace {

constexpr int kSize = 128;

Rgb ramp(double t) {
  const Rgb night = rgb255(16, 10, 54);
  const Rgb violet = rgb255(104, 44, 168);
  const Rgb rose = rgb255(226, 92, 168);
  const Rgb glow = rgb255(255, 226, 172);
  if (t < 0.4) return mix(night, violet, smoothstep(0.0, 0.4, t));
  if (t < 0.7) return mix(violet, rose, smoothstep(0.4, 0.7, t));
  return mix(rose, glow, smoothstep(0.7, 0.95, t));
}

Rgb nebulaAt(double u, double v) {
  // The clouds are pushed about by a coarser noise field: being periodic
  // itself, the push keeps the tile periodic.
  const double pushU = periodicFbm(u, v, 2, 3, 11U) - 0.5;
  const double pushV = periodicFbm(u, v, 2, 3, 23U) - 0.5;
  const double cloud = periodicFbm(u + 0.35 * pushU, v + 0.35 * pushV, 4, 4, 37U);
  const double veins = 1.0 - std::abs(periodicNoise(u, v, 8, 53U)) * 2.2;
  return ramp(clamp01((cloud - 0.5) * 2.2 + 0.5) * 0.85 + clamp01(veins) * 0.15);
}

}  // namespace

QImage backdropImage() { return paint(kSize, kSize, 4, nebulaAt); }
