// glActiveTexture's names and GL_CLAMP_TO_EDGE are GL 1.2 and 1.3: their
// declarations come with the first include of GL's header, which the
// module's own header makes.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include "platform/text/uniform_texel.h"

#include <GL/glext.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/text/context_keyed.h"
#include "platform/win/gl_context.h"

namespace platform {
namespace {

// Each texture's level 0 as read back, or nothing where its channels are
// not 8-bit ones, which bytes would not hold whole.
std::map<ContextKeyed<std::optional<TextureImage>>::Key, std::optional<TextureImage>>& images() {
  static ContextKeyed<std::optional<TextureImage>> images;
  return images.kept;
}

struct Sample {
  const TextureImage* image = nullptr;
  TextureSampling sampling;
  GLfloat s = 0.0F, t = 0.0F;
};

bool anyEnabled(std::initializer_list<GLenum> capabilities) {
  return std::any_of(capabilities.begin(), capabilities.end(), [](GLenum c) { return glIsEnabled(c) == GL_TRUE; });
}

// Compiling a list, or in feedback or selection, which report the colour
// and texture coordinate a vertex is given.
bool notPlainlyDrawing() {
  GLint list = 0, mode = 0;
  glGetIntegerv(GL_LIST_INDEX, &list);
  glGetIntegerv(GL_RENDER_MODE, &mode);
  return list != 0 || mode != GL_RENDER;
}

bool identityTextureMatrix() {
  GLfloat m[16];
  glGetFloatv(GL_TEXTURE_MATRIX, m);
  for (int k = 0; k < 16; ++k) {
    if (m[k] != (k % 5 == 0 ? 1.0F : 0.0F)) return false;
  }
  return true;
}

// Unit 0 alone, the 2D target alone, modulating, no generated coordinates.
bool plainTextureUnit() {
  GLint unit = 0, mode = 0;
  glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
  if (unit != GL_TEXTURE0 || glIsEnabled(GL_TEXTURE_2D) != GL_TRUE) return false;
  if (anyEnabled({GL_LIGHTING, GL_TEXTURE_1D, GL_TEXTURE_3D, GL_TEXTURE_CUBE_MAP, GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T,
                  GL_TEXTURE_GEN_R, GL_TEXTURE_GEN_Q})) {
    return false;
  }
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
  return mode == GL_MODULATE && identityTextureMatrix();
}

bool plainWrap(GLint wrap) { return wrap == GL_REPEAT || wrap == GL_CLAMP_TO_EDGE; }

// The bound texture, sampled from level 0 alone with one plain filter.
std::optional<TextureSampling> plainSampling() {
  GLint minFilter = 0, magFilter = 0, baseLevel = -1, wrapS = 0, wrapT = 0;
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, &baseLevel);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrapS);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrapT);
  const bool plainFilter = minFilter == magFilter && (minFilter == GL_LINEAR || minFilter == GL_NEAREST);
  if (!plainFilter || baseLevel != 0 || !plainWrap(wrapS) || !plainWrap(wrapT)) return std::nullopt;
  return TextureSampling{static_cast<GLenum>(minFilter), static_cast<GLenum>(wrapS), static_cast<GLenum>(wrapT)};
}

// Level 0 of the bound texture, when its channels are 8-bit ones, so that
// reading it back as bytes loses nothing.
std::optional<TextureImage> readBoundImage() {
  TextureImage image;
  GLint red = 0, green = 0, blue = 0, alpha = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &image.width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &image.height);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_RED_SIZE, &red);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_GREEN_SIZE, &green);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_BLUE_SIZE, &blue);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_ALPHA_SIZE, &alpha);
  const bool eightBit = red == 8 && green == 8 && blue == 8 && (alpha == 0 || alpha == 8);
  if (image.width <= 0 || image.height <= 0 || !eightBit) return std::nullopt;
  image.rgba.resize(std::size_t{4} * static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  glPixelStorei(GL_PACK_SKIP_ROWS, 0);
  glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
  glPixelStorei(GL_PACK_SWAP_BYTES, GL_FALSE);
  glPixelStorei(GL_PACK_LSB_FIRST, GL_FALSE);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  glPopClientAttrib();
  return image;
}

// Read once a texture and context, until the context is deleted or its
// textures are made anew (platform/win/context_state.h).
const std::optional<TextureImage>& boundImage() {
  GLint texture = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
  const std::pair<win::HGLRC, GLuint> key{win::wglGetCurrentContext(), static_cast<GLuint>(texture)};
  auto found = images().find(key);
  if (found == images().end()) found = images().emplace(key, readBoundImage()).first;
  return found->second;
}

std::optional<Sample> plainSample() {
  if (notPlainlyDrawing() || !plainTextureUnit()) return std::nullopt;
  const std::optional<TextureSampling> sampling = plainSampling();
  if (!sampling) return std::nullopt;
  const std::optional<TextureImage>& image = boundImage();
  if (!image) return std::nullopt;
  GLfloat coordinate[4];
  glGetFloatv(GL_CURRENT_TEXTURE_COORDS, coordinate);
  if (coordinate[3] == 0.0F) return std::nullopt;
  return Sample{&*image, *sampling, coordinate[0] / coordinate[3], coordinate[1] / coordinate[3]};
}

int wrapped(int texel, int size, GLenum wrap) {
  if (wrap == GL_REPEAT) return ((texel % size) + size) % size;
  return std::clamp(texel, 0, size - 1);
}

GLfloat channel(const TextureImage& image, int x, int y, int c) {
  const std::size_t at = 4 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                              static_cast<std::size_t>(x)) + static_cast<std::size_t>(c);
  return static_cast<GLfloat>(image.rgba[at]) / 255.0F;
}

GLfloat clamped(GLfloat value) { return std::clamp(value, 0.0F, 1.0F); }

}  // namespace

// As GL defines the filters: nearest takes the texel the coordinate falls
// in; linear weighs the four whose centres surround it.
std::array<GLfloat, 4> sampleTexture(const TextureImage& image, const TextureSampling& sampling, GLfloat s,
                                     GLfloat t) {
  const double u = static_cast<double>(s) * image.width, v = static_cast<double>(t) * image.height;
  std::array<GLfloat, 4> texel{};
  if (sampling.filter == GL_NEAREST) {
    const int x = wrapped(static_cast<int>(std::floor(u)), image.width, sampling.wrapS);
    const int y = wrapped(static_cast<int>(std::floor(v)), image.height, sampling.wrapT);
    for (int c = 0; c < 4; ++c) texel[static_cast<std::size_t>(c)] = channel(image, x, y, c);
    return texel;
  }
  const double left = std::floor(u - 0.5), bottom = std::floor(v - 0.5);
  const double alpha = u - 0.5 - left, beta = v - 0.5 - bottom;
  const int x0 = wrapped(static_cast<int>(left), image.width, sampling.wrapS);
  const int x1 = wrapped(static_cast<int>(left) + 1, image.width, sampling.wrapS);
  const int y0 = wrapped(static_cast<int>(bottom), image.height, sampling.wrapT);
  const int y1 = wrapped(static_cast<int>(bottom) + 1, image.height, sampling.wrapT);
  for (int c = 0; c < 4; ++c) {
    const double low = (1.0 - alpha) * channel(image, x0, y0, c) + alpha * channel(image, x1, y0, c);
    const double high = (1.0 - alpha) * channel(image, x0, y1, c) + alpha * channel(image, x1, y1, c);
    texel[static_cast<std::size_t>(c)] = static_cast<GLfloat>((1.0 - beta) * low + beta * high);
  }
  return texel;
}

UniformTexelDraw::UniformTexelDraw() {
  const std::optional<Sample> sample = plainSample();
  if (!sample) return;
  const std::array<GLfloat, 4> texel = sampleTexture(*sample->image, sample->sampling, sample->s, sample->t);
  glGetFloatv(GL_CURRENT_COLOR, color_);
  // GL clamps a vertex's colour before the texture function multiplies it.
  glColor4f(clamped(color_[0]) * texel[0], clamped(color_[1]) * texel[1], clamped(color_[2]) * texel[2],
            clamped(color_[3]) * texel[3]);
  glDisable(GL_TEXTURE_2D);
  taken_ = true;
}

UniformTexelDraw::~UniformTexelDraw() {
  if (!taken_) return;
  glEnable(GL_TEXTURE_2D);
  glColor4fv(color_);
}

}  // namespace platform
