// The sphere map: what a mirror ball shows of a world with a blue sky, a
// few clouds, a warm sun high to the right and a chequered floor that fades
// into haze at the horizon. Texel (u, v) is the ball's normal n with
// n.x = 2u - 1 and n.y = 1 - 2v, looking down -z; its colour is the world in
// the direction that the view reflects into.
#include <cmath>

#include "images.h"
#include "periodic_noise.h"
#include "raster.h"

namespace {

constexpr int kSize = 256;

struct Direction {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

const Rgb kHaze = rgb255(214, 222, 236);

Direction towardSun() {
  const double length = std::sqrt(0.5 * 0.5 + 0.62 * 0.62 + 0.6 * 0.6);
  return {0.5 / length, 0.62 / length, 0.6 / length};
}

Rgb skyAt(const Direction& r) {
  const Rgb zenith = rgb255(34, 84, 186);
  Rgb sky = mix(kHaze, zenith, std::pow(r.y, 0.55));
  // Clouds drawn on a dome: nearer the horizon they crowd together.
  const double spread = 1.0 / (r.y + 0.25);
  const double cloud = periodicFbm(0.5 + r.x * spread * 0.2, 0.5 + r.z * spread * 0.2, 4, 4, 71U);
  sky = mix(sky, rgb255(250, 250, 252), smoothstep(0.55, 0.75, cloud) * 0.8);
  const Direction sun = towardSun();
  const double facing = std::max(0.0, r.x * sun.x + r.y * sun.y + r.z * sun.z);
  return sky + rgb255(255, 236, 190) * (std::pow(facing, 600.0) * 2.0 + std::pow(facing, 24.0) * 0.35);
}

Rgb floorAt(const Direction& r) {
  const double distance = -1.0 / r.y;
  const double fx = r.x * distance;
  const double fz = r.z * distance;
  const bool light = (static_cast<long>(std::floor(fx)) + static_cast<long>(std::floor(fz))) % 2 == 0;
  const Rgb tile = light ? rgb255(226, 200, 150) : rgb255(38, 70, 86);
  const double haze = 1.0 - std::exp(-std::hypot(fx, fz) / 7.0);
  return mix(tile, kHaze, haze);
}

Rgb worldAt(const Direction& r) { return r.y >= 0.0 ? skyAt(r) : floorAt(r); }

Rgb ballAt(double u, double v) {
  const double nx = 2.0 * u - 1.0;
  const double ny = 1.0 - 2.0 * v;
  const double rim = nx * nx + ny * ny;
  // Outside the ball's disc: what its rim shows, the world straight behind
  // it, so that the overlay's tiles of this picture meet softly.
  if (rim >= 1.0) return worldAt({0.0, 0.0, -1.0});
  const double nz = std::sqrt(1.0 - rim);
  return worldAt({2.0 * nz * nx, 2.0 * nz * ny, 2.0 * nz * nz - 1.0});
}

}  // namespace

QImage environmentImage() { return paint(kSize, kSize, 4, ballAt); }
