// A draw whose every fragment samples the bound texture at one coordinate.
//
// The frame's texts are drawn with a texture bound and enabled but no
// texture coordinates of their own: every fragment of a text samples the
// texture at the one coordinate that is current, and GL's default texture
// function multiplies the fragment's colour by that one texel blend. On
// the software renderer that filtering, fragment by fragment, and the
// coordinate each triangle carries for it cost about 4 % of a frame. While
// such a draw is issued, texturing is switched off and the current colour
// is the product instead: the same colours to the filter's rounding (a
// step or two of 255 at most), for less work.
//
// Only the plain case is taken; any other state leaves the draw as it is:
// not while a list is compiled (its state is the list's caller's) nor in
// feedback or selection (they report each vertex as given), light
// off (a lit colour varies across the draw), unit 0 active with only the
// 2D target on, no coordinate generation, GL_MODULATE, an identity texture
// matrix, a texture of 8-bit channels sampled from level 0 with one
// filter, GL_NEAREST or GL_LINEAR, for both minifying and magnifying, and
// GL_REPEAT or GL_CLAMP_TO_EDGE wrapping.
#pragma once

#include <GL/gl.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/win/windows_types.h"

namespace platform {

// Level 0 of a texture, 4 bytes a texel, rows from t = 0 upwards.
struct TextureImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

struct TextureSampling {
  GLenum filter = GL_LINEAR;
  GLenum wrapS = GL_REPEAT;
  GLenum wrapT = GL_REPEAT;
};

// The texel blend the filter gives at (s, t), each channel in [0, 1].
std::array<GLfloat, 4> sampleTexture(const TextureImage& image, const TextureSampling& sampling, GLfloat s,
                                     GLfloat t);

class UniformTexelDraw {
 public:
  // Takes the short way when the state allows it.
  UniformTexelDraw();
  // Puts texturing and the current colour back.
  ~UniformTexelDraw();
  UniformTexelDraw(const UniformTexelDraw&) = delete;
  UniformTexelDraw& operator=(const UniformTexelDraw&) = delete;

  bool taken() const { return taken_; }

 private:
  bool taken_ = false;
  GLfloat color_[4] = {};
};

}  // namespace platform
