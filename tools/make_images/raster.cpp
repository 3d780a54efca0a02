/*
 * Paints pictures by calling a shader at a grid of points in every pixel and averaging the
 * results, and reads finished pictures back as filtered colours. Channels are doubles that may
 * exceed 1 during the arithmetic; they are clamped only when a pixel is stored.
 */
#include "raster.h"

#include <algorithm>
#include <cmath>

Rgb operator+(Rgb x, Rgb y) { return {x.r + y.r, x.g + y.g, x.b + y.b}; }

Rgb operator*(Rgb x, double k) { return {x.r * k, x.g * k, x.b * k}; }

Rgb mix(Rgb x, Rgb y, double t) { return x * (1.0 - t) + y * t; }

Rgb rgb255(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

double clamp01(double x) { return std::clamp(x, 0.0, 1.0); }

double smoothstep(double edge0, double edge1, double x) {
  // The two edges must differ. For edges 0 and 0.4, x = 0.1 gives t = 0.25 and a result of about
  // 0.156.
  const double t = clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3.0 - 2.0 * t);
}

namespace {

// Clamping comes first, so an overbright highlight saturates at 255 instead of spilling out of the
// byte.
int toByte(double channel) { return static_cast<int>(std::lround(clamp01(channel) * 255.0)); }

Rgb averagePixel(int x, int y, int width, int height, int samplesPerSide, const Shader& shader) {
  Rgb sum;
  for (int sy = 0; sy < samplesPerSide; ++sy) {
    for (int sx = 0; sx < samplesPerSide; ++sx) {
      // Samples sit at the centres of their sub-cells: with 4 a side, at 0.125, 0.375, 0.625 and
      // 0.875 of the pixel. So u and v stay strictly between 0 and 1.
      const double u = (x + (sx + 0.5) / samplesPerSide) / width;
      const double v = (y + (sy + 0.5) / samplesPerSide) / height;
      sum = sum + shader(u, v);
    }
  }
  return sum * (1.0 / (samplesPerSide * samplesPerSide));
}

Rgba averageCoverage(int x, int y, int width, int height, int samplesPerSide, const CoverageShader& shader) {
  Rgb premultiplied;
  double alpha = 0.0;
  for (int sy = 0; sy < samplesPerSide; ++sy) {
    for (int sx = 0; sx < samplesPerSide; ++sx) {
      const Rgba sample = shader((x + (sx + 0.5) / samplesPerSide) / width, (y + (sy + 0.5) / samplesPerSide) / height);
      // Weighting by alpha keeps the colour of transparent samples out of the average, which would
      // otherwise darken the outline.
      premultiplied = premultiplied + sample.colour * sample.alpha;
      alpha += sample.alpha;
    }
  }
  if (alpha == 0.0) return {{}, 0.0};
  // Format_ARGB32 holds colour not multiplied by alpha, so the weight is divided out again: 8
  // opaque red samples of 16 give full red at alpha 0.5.
  return {premultiplied * (1.0 / alpha), alpha / (samplesPerSide * samplesPerSide)};
}

Rgb pixelAt(const QImage& picture, int x, int y) {
  const QRgb pixel = picture.pixel(x, y);
  return rgb255(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

int wrapped(int k, int size) { return ((k % size) + size) % size; }

}  // namespace

QImage paint(int width, int height, int samplesPerSide, const Shader& shader) {
  QImage image(width, height, QImage::Format_RGB888);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Rgb c = averagePixel(x, y, width, height, samplesPerSide, shader);
      image.setPixel(x, y, qRgb(toByte(c.r), toByte(c.g), toByte(c.b)));
    }
  }
  return image;
}

QImage paintWithAlpha(int width, int height, int samplesPerSide, const CoverageShader& shader) {
  QImage image(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Rgba c = averageCoverage(x, y, width, height, samplesPerSide, shader);
      image.setPixel(x, y, qRgba(toByte(c.colour.r), toByte(c.colour.g), toByte(c.colour.b), toByte(c.alpha)));
    }
  }
  return image;
}

Rgb sampleRepeating(const QImage& picture, double u, double v) {
  // Pixel centres sit at half-pixel positions, as in a GL texture.
  const double x = u * picture.width() - 0.5;
  const double y = v * picture.height() - 0.5;
  const int x0 = static_cast<int>(std::floor(x));
  const int y0 = static_cast<int>(std::floor(y));
  // The fractions come from the unwrapped indices, so they stay between 0 and 1 even across the
  // seam.
  const double fx = x - x0;
  const double fy = y - y0;
  // In a picture 128 wide, u = 0 gives x = -0.5 and x0 = -1, so columns 127 and 0 are blended
  // equally.
  const int left = wrapped(x0, picture.width());
  const int right = wrapped(x0 + 1, picture.width());
  const int top = wrapped(y0, picture.height());
  const int bottom = wrapped(y0 + 1, picture.height());
  return mix(mix(pixelAt(picture, left, top), pixelAt(picture, right, top), fx),
             mix(pixelAt(picture, left, bottom), pixelAt(picture, right, bottom), fx), fy);
}
