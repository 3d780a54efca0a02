// The waving flag: a 45 x 45 mesh with one sine period of depth across its
// width, shifted by a column each frame while the flag spins and swings.
#include <GL/gl.h>

#include <array>
#include <cmath>

#include "scene/font_class.h"

namespace {

constexpr int kLast = 44;  // last column and row of the mesh
constexpr int kPoints = (kLast + 1) * (kLast + 1);
constexpr int kQuadCorners = kLast * kLast * 4;

// Point (x, y) of the mesh is array element x * 45 + y.
constexpr GLushort pointIndex(int x, int y) { return static_cast<GLushort>(x * (kLast + 1) + y); }

// s and t of every point: x / 44 and y / 44 in double, handed to GL as
// floats. The same values serve every frame.
const std::array<GLfloat, 2 * kPoints>& flagTexCoords() {
  static const std::array<GLfloat, 2 * kPoints> coords = [] {
    std::array<GLfloat, 2 * kPoints> values{};
    for (int x = 0; x <= kLast; ++x) {
      for (int y = 0; y <= kLast; ++y) {
        values[2U * pointIndex(x, y)] = static_cast<float>(x / 44.0);
        values[2U * pointIndex(x, y) + 1] = static_cast<float>(y / 44.0);
      }
    }
    return values;
  }();
  return coords;
}

// The quads column by column, row by row, each from (x, y) through
// (x, y + 1) and (x + 1, y + 1) to (x + 1, y): where the wave folds the
// flag over itself, this order decides which fold is blended over which.
// As one indexed draw, GL shades each of the 2,025 points once instead of
// taking the 7,744 corners one call at a time.
const std::array<GLushort, kQuadCorners>& flagQuadCorners() {
  static const std::array<GLushort, kQuadCorners> corners = [] {
    std::array<GLushort, kQuadCorners> values{};
    std::size_t k = 0;
    for (int x = 0; x < kLast; ++x) {
      for (int y = 0; y < kLast; ++y) {
        for (const GLushort corner : {pointIndex(x, y), pointIndex(x, y + 1), pointIndex(x + 1, y + 1),
                                      pointIndex(x + 1, y)}) {
          values[k++] = corner;
        }
      }
    }
    return values;
  }();
  return corners;
}

using FlagSingles = std::array<GLfloat, 3 * kPoints>;

// The 1,936 quads with the texture spanning the flag. An array draw leaves
// the current texture coordinate undefined, so the one the last quad's
// corner gives, (1, 43/44), is set again: the next frame's text is
// modulated by it.
void drawFlagQuads(const FlagSingles& points) {
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glVertexPointer(3, GL_FLOAT, 0, points.data());
  glTexCoordPointer(2, GL_FLOAT, 0, flagTexCoords().data());
  glDrawElements(GL_QUADS, kQuadCorners, GL_UNSIGNED_SHORT, flagQuadCorners().data());
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
  glTexCoord2f(1.0F, static_cast<float>(43.0 / 44.0));
}

}  // namespace

void fontClass::buildFlagMesh() {
  for (int x = 0; x <= kLast; ++x) {
    for (int y = 0; y <= kLast; ++y) {
      flagPoints[x][y][0] = x / 5.0 - 4.5;
      flagPoints[x][y][1] = y / 5.0 - 4.5;
      // Evaluated in this order, with this value of pi: the profile's exact
      // doubles are part of the look, and of the 45-frame period.
      flagPoints[x][y][2] = std::sin(x / 5.0 * 40.0 / 360.0 * 3.141592654 * 2.0);
    }
  }
}

void fontClass::DrawGLScene() {
  // Each point rounded to single floats, as GL is handed them.
  FlagSingles points;
  for (int x = 0; x <= kLast; ++x) {
    for (int y = 0; y <= kLast; ++y) {
      for (int c = 0; c < 3; ++c) points[3U * pointIndex(x, y) + c] = static_cast<float>(flagPoints[x][y][c]);
    }
  }

  glPushMatrix();
  glTranslatef(0.0F, 0.0F, -12.0F);
  glRotatef(xrot, 1.0F, 0.0F, 0.0F);
  glRotatef(yrot, 0.0F, 1.0F, 0.0F);
  glRotatef(zrot, 0.0F, 0.0F, 1.0F);
  // After the rotations, so the flag's origin circles (0, 0, -12).
  glTranslated(0.0, 0.0, static_cast<double>(zrot));
  // The textures have no alpha: the flag is half transparent throughout.
  glColor4d(1.0, 1.0, 1.0, 0.5);
  glBindTexture(GL_TEXTURE_2D, textures[0]);

  drawFlagQuads(points);
  waveFlag();
  glPopMatrix();
  swingFlag();
}

// The wave moves one column toward x = 0; the value that wraps to column
// 44 passes through the single-float hold, so after 45 frames every Z is
// a float and the profile repeats exactly.
void fontClass::waveFlag() {
  for (int y = 0; y <= kLast; ++y) {
    hold = static_cast<float>(flagPoints[0][y][2]);
    for (int x = 0; x < kLast; ++x) flagPoints[x][y][2] = flagPoints[x + 1][y][2];
    flagPoints[kLast][y][2] = hold;
  }
}

void fontClass::swingFlag() {
  yrot = static_cast<float>(static_cast<double>(yrot) + 0.7);
  // Falls to just below -5, then trembles between there and about -4.95.
  if (zrot < -5.0F) {
    zrot = static_cast<float>(static_cast<double>(zrot) + 0.05);
  } else {
    zrot = static_cast<float>(static_cast<double>(zrot) - 0.05);
  }
}
