// The sphere map: what a mirror ball shows of a world with a blue sky, a
// few clouds, a warm sun high to the right and a chequered floor that fades
// into haze at the horizon. Texel (u, v) is the ball's normal n with
// n.x = 2u - 1 and n.y = 1 - 2v, looking down -z; its colour is the world in
// the direction that the view reflects into.
//
// The overlay also tiles this picture over the whole backdrop, 12 times
// across and about 18 times up. So toward the ball's rim the reflection
// gives way to a band that depends on the height alone, bright at the
// horizon and dark at the top and bottom edges: the tiles then join into
// soft horizontal glows instead of a grid of balls.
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

const Rgb kHaze = rgb255(150, 172, 206);
const Rgb kZenith = rgb255(22, 52, 128);
const Rgb kDeepFloor = rgb255(16, 26, 44);
// Both edges of the band end in this, so tiles stacked up meet without a
// line.
const Rgb kEdge = rgb255(14, 22, 52);

Direction towardSun() {
  const double length = std::sqrt(0.5 * 0.5 + 0.62 * 0.62 + 0.6 * 0.6);
  return {0.5 / length, 0.62 / length, 0.6 / length};
}

Rgb skyAt(const Direction& r) {
  Rgb sky = mix(kHaze, kZenith, std::pow(r.y, 0.5));
  // Clouds drawn on a dome: nearer the horizon they crowd together.
  const double spread = 1.0 / (r.y + 0.25);
  const double cloud = periodicFbm(0.5 + r.x * spread * 0.2, 0.5 + r.z * spread * 0.2, 4, 4, 71U);
  sky = mix(sky, rgb255(214, 222, 238), smoothstep(0.55, 0.75, cloud) * 0.6);
  const Direction sun = towardSun();
  const double facing = std::max(0.0, r.x * sun.x + r.y * sun.y + r.z * sun.z);
  return sky + rgb255(255, 236, 190) * (std::pow(facing, 900.0) * 2.0 + std::pow(facing, 40.0) * 0.3);
}

Rgb floorAt(const Direction& r) {
  const double distance = -1.0 / r.y;
  const double fx = r.x * distance;
  const double fz = r.z * distance;
  const bool light = (static_cast<long>(std::floor(fx)) + static_cast<long>(std::floor(fz))) % 2 == 0;
  const Rgb tile = light ? rgb255(88, 100, 122) : rgb255(30, 42, 64);
  const double haze = 1.0 - std::exp(-std::hypot(fx, fz) / 6.0);
  return mix(tile, kHaze, haze);
}

Rgb worldAt(const Direction& r) { return r.y >= 0.0 ? skyAt(r) : floorAt(r); }

// What the rim and the space outside the ball show: the height alone.
Rgb bandAt(double ny) {
  const double height = std::abs(ny);
  const Rgb away = mix(kHaze, ny >= 0.0 ? kZenith : kDeepFloor, smoothstep(0.0, 0.8, height));
  return mix(away, kEdge, smoothstep(0.75, 1.0, height));
}

Rgb ballAt(double u, double v) {
  const double nx = 2.0 * u - 1.0;
  const double ny = 1.0 - 2.0 * v;
  const double rim = nx * nx + ny * ny;
  if (rim >= 1.0) return bandAt(ny);
  const double nz = std::sqrt(1.0 - rim);
  const Rgb reflection = worldAt({2.0 * nz * nx, 2.0 * nz * ny, 2.0 * nz * nz - 1.0});
  return mix(reflection, bandAt(ny), smoothstep(0.75, 1.0, rim));
}

}  // namespace

QImage environmentImage() { return paint(kSize, kSize, 4, ballAt); }
