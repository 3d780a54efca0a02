// The program's icon: a rounded tile of the credits screen. The nebula
// backdrop under the overlay's horizontal glows, an outlined header frame
// round two lines of extruded text, and the sphere pair: the beach ball lit
// from the upper left, and the mirror ball showing the sphere map.
// Every colour comes from the four pictures of Data/, so the icon follows
// them when they change.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "images.h"
#include "raster.h"

namespace {

struct Vector {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

double dot(Vector a, Vector b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vector normalized(Vector v) {
  const double length = std::sqrt(dot(v, v));
  return {v.x / length, v.y / length, v.z / length};
}

// The icon's own coordinates run from 0 to 1, y downward, like u and v.
struct Disc {
  double cx;
  double cy;
  double radius;
};

const Disc kBeachBall = {0.43, 0.6, 0.25};
const Disc kMirrorBall = {0.76, 0.77, 0.115};
constexpr double kTileMargin = 0.055;
constexpr double kTileCorner = 0.17;
// The header frame: its box and the width of its line.
constexpr double kFrameLeft = 0.15;
constexpr double kFrameRight = 0.85;
constexpr double kFrameTop = 0.12;
constexpr double kFrameBottom = 0.33;
constexpr double kFrameLine = 0.022;
// The lines of text in the frame, as bars with round ends: where they
// start and end across, their middle down, and half their height.
struct TextLine {
  double left;
  double right;
  double middle;
};
const TextLine kTextLines[] = {{0.24, 0.7, 0.195}, {0.24, 0.56, 0.26}};
constexpr double kTextHalfHeight = 0.022;
// The glyphs' extruded sides show below and to the right of their faces.
constexpr double kDepthOffset = 0.011;

const Rgb kFrameColour = rgb255(150, 164, 122);
const Rgb kTextFace = rgb255(186, 196, 222);
const Rgb kTextSide = rgb255(58, 66, 112);
const Rgb kRim = rgb255(14, 12, 40);

struct Pictures {
  QImage sphere = sphereImage();
  QImage backdrop = backdropImage();
  QImage environment = environmentImage();
};

// Made once for all the icon's sizes: they cost far more than the icon.
const Pictures& pictures() {
  static const Pictures made;
  return made;
}

// Signed distance from (u, v) to the edge of the rounded tile, negative
// inside.
double tileDistance(double u, double v) {
  const double half = 0.5 - kTileMargin - kTileCorner;
  const double dx = std::max(std::abs(u - 0.5) - half, 0.0);
  const double dy = std::max(std::abs(v - 0.5) - half, 0.0);
  const double outside = std::hypot(dx, dy);
  const double inside = std::min(std::max(std::abs(u - 0.5), std::abs(v - 0.5)) - half, 0.0);
  return outside + inside - kTileCorner;
}

Rgb screenAt(const Pictures& pictures, double u, double v) {
  const Rgb nebula = sampleRepeating(pictures.backdrop, 2.0 * u, 2.0 * v);
  const Rgb glow = sampleRepeating(pictures.environment, 2.5 * u, 3.5 * v);
  return mix(nebula, glow, 0.45);
}

bool onFrame(double u, double v) {
  const bool inOuter = u > kFrameLeft && u < kFrameRight && v > kFrameTop && v < kFrameBottom;
  const bool inInner = u > kFrameLeft + kFrameLine && u < kFrameRight - kFrameLine &&
                       v > kFrameTop + kFrameLine && v < kFrameBottom - kFrameLine;
  return inOuter && !inInner;
}

bool onTextLine(double u, double v) {
  for (const TextLine& line : kTextLines) {
    const double along = std::max({line.left - u, 0.0, u - line.right});
    if (std::hypot(along, v - line.middle) < kTextHalfHeight) return true;
  }
  return false;
}

// The normal of the ball's surface seen at (u, v), facing the viewer
// (z toward the eye, y downward), or false outside the ball.
bool normalOn(const Disc& ball, double u, double v, Vector& normal) {
  const double x = (u - ball.cx) / ball.radius;
  const double y = (v - ball.cy) / ball.radius;
  const double rim = x * x + y * y;
  if (rim >= 1.0) return false;
  normal = {x, y, std::sqrt(1.0 - rim)};
  return true;
}

// Diffuse light from the upper left and a highlight, as light 0 gives it.
Rgb lit(Rgb surface, Vector normal) {
  const Vector light = normalized({-0.55, -0.65, 0.75});
  const Vector halfway = normalized({light.x, light.y, light.z + 1.0});
  const double diffuse = std::max(0.0, dot(normal, light));
  const double highlight = std::pow(std::max(0.0, dot(normal, halfway)), 40.0);
  return surface * (0.3 + 0.75 * diffuse) + rgb255(255, 255, 255) * (0.55 * highlight);
}

// The ball's skin as the quadric lays it: round the tilted axis, and from
// pole to pole.
Rgb beachBallAt(const Pictures& pictures, Vector n) {
  constexpr double kTilt = 0.45;  // radians, toward the viewer and to the right
  const Vector axis = normalized({std::sin(kTilt) * 0.6, -std::cos(kTilt), std::sin(kTilt) * 0.8});
  const Vector across = normalized({axis.y, -axis.x, 0.0});
  const Vector third = {axis.y * across.z - axis.z * across.y, axis.z * across.x - axis.x * across.z,
                        axis.x * across.y - axis.y * across.x};
  const double latitude = std::acos(std::clamp(dot(n, axis), -1.0, 1.0)) / std::numbers::pi;
  const double longitude = std::atan2(dot(n, third), dot(n, across)) / (2.0 * std::numbers::pi) + 0.5;
  return lit(sampleRepeating(pictures.sphere, longitude, latitude), n);
}

// A mirror shows the sphere map at its normal, as the texture-coordinate
// generation for sphere maps does.
Rgb mirrorBallAt(const Pictures& pictures, Vector n) {
  const Rgb reflection = sampleRepeating(pictures.environment, 0.5 + 0.5 * n.x, 0.5 + 0.5 * n.y);
  return reflection * (0.75 + 0.25 * n.z);
}

Rgba iconAt(const Pictures& pictures, double u, double v) {
  const double edge = tileDistance(u, v);
  if (edge > 0.0) return {{}, 0.0};
  Vector normal;
  if (normalOn(kBeachBall, u, v, normal)) return {beachBallAt(pictures, normal)};
  if (normalOn(kMirrorBall, u, v, normal)) return {mirrorBallAt(pictures, normal)};
  // A dark rim keeps the tile's shape on light and dark panels alike.
  if (edge > -0.018) return {kRim};
  if (onFrame(u, v)) return {kFrameColour};
  if (onTextLine(u, v)) return {kTextFace};
  if (onTextLine(u - kDepthOffset, v - kDepthOffset)) return {kTextSide};
  return {screenAt(pictures, u, v)};
}

}  // namespace

QImage iconImage(int size) {
  return paintWithAlpha(size, size, 4, [](double u, double v) { return iconAt(pictures(), u, v); });
}
