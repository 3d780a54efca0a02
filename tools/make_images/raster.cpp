#include "raster.h"

#include <algorithm>
#include <cmath>

Rgb operator+(Rgb x, Rgb y) { return {x.r + y.r, x.g + y.g, x.b + y.b}; }

Rgb operator*(Rgb x, double k) { return {x.r * k, x.g * k, x.b * k}; }

Rgb mix(Rgb x, Rgb y, double t) { return x * (1.0 - t) + y * t; }

Rgb rgb255(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

double clamp01(double x) { return std::clamp(x, 0.0, 1.0); }

double smoothstep(double edge0, double edge1, double x) {
  const double t = clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3.0 - 2.0 * t);
}

namespace {

int toByte(double channel) { return static_cast<int>(std::lround(clamp01(channel) * 255.0)); }

Rgb averagePixel(int x, int y, int width, int height, int samplesPerSide, const Shader& shader) {
  Rgb sum;
  for (int sy = 0; sy < samplesPerSide; ++sy) {
    for (int sx = 0; sx < samplesPerSide; ++sx) {
      const double u = (x + (sx + 0.5) / samplesPerSide) / width;
      const double v = (y + (sy + 0.5) / samplesPerSide) / height;
      sum = sum + shader(u, v);
    }
  }
  return sum * (1.0 / (samplesPerSide * samplesPerSide));
}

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
