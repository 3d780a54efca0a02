/*
 * Builds tileable noise from hashed lattice directions. Each sample blends the contributions of
 * the four corners of its cell, and the fractal sum layers several such lattices. The wrap happens
 * only where a corner's direction is chosen, so opposite edges of the tile share their gradients.
 */
#include "periodic_noise.h"

#include <cmath>

namespace {

std::uint32_t hash(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

// One of eight unit directions, chosen by the hash of a lattice point.
void gradientAt(int i, int j, int period, std::uint32_t seed, double& gx, double& gy) {
  static constexpr double kDiagonal = 0.70710678118654752;
  static constexpr double kX[8] = {1, -1, 0, 0, kDiagonal, -kDiagonal, kDiagonal, -kDiagonal};
  static constexpr double kY[8] = {0, 0, 1, -1, kDiagonal, kDiagonal, -kDiagonal, -kDiagonal};
  // % keeps the sign of its left operand, hence the second step: with period 4, i = -1 gives 3 and
  // i = 4 gives 0.
  const auto wi = static_cast<std::uint32_t>(((i % period) + period) % period);
  const auto wj = static_cast<std::uint32_t>(((j % period) + period) % period);
  const std::uint32_t h = hash(wi * 0x9E3779B1U ^ hash(wj + seed * 0x85EBCA77U));
  gx = kX[h & 7U];
  gy = kY[h & 7U];
}

// Slope and curvature are zero at t = 0 and t = 1, so neighbouring cells join without a crease.
double fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }

double cornerContribution(int i, int j, double x, double y, int period, std::uint32_t seed) {
  double gx = 0.0;
  double gy = 0.0;
  gradientAt(i, j, period, seed, gx, gy);
  // The offset uses the unwrapped i and j; wrapped ones would be a whole period off at the seam.
  return gx * (x - i) + gy * (y - j);
}

}  // namespace

double periodicNoise(double u, double v, int period, std::uint32_t seed) {
  const double x = u * period;
  const double y = v * period;
  const int i = static_cast<int>(std::floor(x));
  const int j = static_cast<int>(std::floor(y));
  const double fx = fade(x - i);
  const double fy = fade(y - j);
  const double top = cornerContribution(i, j, x, y, period, seed) * (1.0 - fx) +
                     cornerContribution(i + 1, j, x, y, period, seed) * fx;
  const double bottom = cornerContribution(i, j + 1, x, y, period, seed) * (1.0 - fx) +
                        cornerContribution(i + 1, j + 1, x, y, period, seed) * fx;
  return top * (1.0 - fy) + bottom * fy;
}

double periodicFbm(double u, double v, int basePeriod, int octaves, std::uint32_t seed) {
  double sum = 0.0;
  double weight = 0.5;
  double total = 0.0;
  int period = basePeriod;
  for (int k = 0; k < octaves; ++k) {
    // Each octave gets its own seed, so lattice points shared between octaves do not repeat the
    // same gradients.
    sum += weight * periodicNoise(u, v, period, seed + static_cast<std::uint32_t>(k) * 101U);
    total += weight;
    weight *= 0.5;
    period *= 2;
  }
  // Dividing by the total weight keeps the range independent of the octave count, which must be at
  // least 1.
  return 0.5 + 0.7 * sum / total;
}
