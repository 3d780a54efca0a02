// Smooth gradient noise on a lattice that wraps round, so that a picture
// made of it repeats without a seam. Integer hashing only: the same seed
// gives the same noise on every machine.
#pragma once

#include <cstdint>

// Noise at (u, v) in cells of 1/period: periodic with period 1 in u and v.
// About -0.7 to 0.7, 0 at every lattice point.
double periodicNoise(double u, double v, int period, std::uint32_t seed);

// Octaves of periodicNoise, each at twice the lattice and half the weight
// of the one before; scaled to about 0 to 1.
double periodicFbm(double u, double v, int basePeriod, int octaves, std::uint32_t seed);
