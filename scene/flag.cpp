// The waving flag: a 45 x 45 mesh with one sine period of depth across its
// width, shifted by a column each frame while the flag spins and swings.
#include <GL/gl.h>

#include <array>
#include <cmath>

#include "scene/font_class.h"

namespace {

constexpr int kLast = 44;  // last column and row of the mesh

// s and t of column or row k: k / 44 in double, handed to GL as a float.
// The same 45 values serve every frame.
const std::array<float, kLast + 1>& flagTexCoords() {
  static const std::array<float, kLast + 1> coords = [] {
    std::array<float, kLast + 1> values{};
    for (int k = 0; k <= kLast; ++k) values[static_cast<std::size_t>(k)] = static_cast<float>(k / 44.0);
    return values;
  }();
  return coords;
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
  const std::array<float, kLast + 1>& tex = flagTexCoords();
  const auto vertex = [this, &tex](int x, int y) {
    glTexCoord2f(tex[static_cast<std::size_t>(x)], tex[static_cast<std::size_t>(y)]);
    const double* point = flagPoints[x][y];
    glVertex3f(static_cast<float>(point[0]), static_cast<float>(point[1]), static_cast<float>(point[2]));
  };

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

  glBegin(GL_QUADS);
  for (int x = 0; x < kLast; ++x) {
    for (int y = 0; y < kLast; ++y) {
      vertex(x, y);
      vertex(x, y + 1);
      vertex(x + 1, y + 1);
      vertex(x + 1, y);
    }
  }
  glEnd();

  // The wave moves one column toward x = 0; the value that wraps to column
  // 44 passes through the single-float hold, so after 45 frames every Z is
  // a float and the profile repeats exactly.
  for (int y = 0; y <= kLast; ++y) {
    hold = static_cast<float>(flagPoints[0][y][2]);
    for (int x = 0; x < kLast; ++x) flagPoints[x][y][2] = flagPoints[x + 1][y][2];
    flagPoints[kLast][y][2] = hold;
  }

  glPopMatrix();

  yrot = static_cast<float>(static_cast<double>(yrot) + 0.7);
  // Falls to just below -5, then trembles between there and about -4.95.
  if (zrot < -5.0F) {
    zrot = static_cast<float>(static_cast<double>(zrot) + 0.05);
  } else {
    zrot = static_cast<float>(static_cast<double>(zrot) - 0.05);
  }
}
