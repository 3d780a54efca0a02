// Colour arithmetic and the supersampling painter the image makers share.
#pragma once

#include <QImage>
#include <functional>

struct Rgb {
  double r = 0.0;
  double g = 0.0;
  double b = 0.0;
};

Rgb operator+(Rgb x, Rgb y);
Rgb operator*(Rgb x, double k);
// x at t = 0, y at t = 1.
Rgb mix(Rgb x, Rgb y, double t);
// A colour given in bytes, as a designer picks it.
Rgb rgb255(int r, int g, int b);

double clamp01(double x);
double smoothstep(double edge0, double edge1, double x);

// The colour at (u, v): u from 0 at the left to 1 at the right, v from 0 at
// the top to 1 at the bottom of the picture.
using Shader = std::function<Rgb(double u, double v)>;

// Paints a width x height picture, averaging samplesPerSide^2 evenly spaced
// samples in each pixel so that hard edges come out smooth. A shader with
// period 1 in u and v gives a picture that tiles without a seam.
QImage paint(int width, int height, int samplesPerSide, const Shader& shader);

// A colour and how much of it covers the point: 0 leaves it transparent.
struct Rgba {
  Rgb colour;
  double alpha = 1.0;
};
using CoverageShader = std::function<Rgba(double u, double v)>;

// As paint, into a picture with alpha: the samples' coverage is averaged
// too, so that an outline comes out smooth against any background.
QImage paintWithAlpha(int width, int height, int samplesPerSide, const CoverageShader& shader);

// The picture's colour at (u, v), filtered between its four nearest pixels
// and wrapping round at the edges, as a repeating linear texture gives it.
Rgb sampleRepeating(const QImage& picture, double u, double v);
