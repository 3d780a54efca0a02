// The GL state that the parts of a frame hand each other.
//
// A frame's parts share one context, and most of what one part leaves set
// the next one draws with: the text is modulated by whatever texture and
// texture coordinate are current, the backdrop's wrap settings land on
// the texture the spheres left bound, the first frame's column is lit
// because set-up left the light on. Some of that is what the picture is
// made of; the rest must simply not leak. frameGlContract() (defined at
// the top of frame.cpp, beside the parts) lists, part by part in frame
// order, the state each leaves for the next: the state a part meets on
// entry is the row before it, the first part's is the set-up's row, and
// the next frame's is the flag's. tests/scene/frame_gl_contract_test.cpp
// walks frames part by part and checks every row.
#pragma once

#include <GL/gl.h>

#include <array>

// The parts of a frame in their order, after the set-up that precedes the
// first frame of an opening.
enum class FramePart { SetUp, Header, Column, BouncingName, Spheres, Backdrop, Overlay, Flag };

// What a part leaves of one piece of state: a value, the value it found
// there, or something no later part reads (not part of the contract).
template <typename T>
struct Leaves {
  enum class Kind { Value, AsItCame, Unread };
  Kind kind = Kind::AsItCame;
  T value{};
};
template <typename T>
constexpr Leaves<T> set(T value) {
  return {Leaves<T>::Kind::Value, value};
}
template <typename T>
constexpr Leaves<T> asItCame() {
  return {Leaves<T>::Kind::AsItCame, T{}};
}
template <typename T>
constexpr Leaves<T> unread() {
  return {Leaves<T>::Kind::Unread, T{}};
}

struct TextureCoordinate {
  float s = 0.0F;
  float t = 0.0F;
  friend constexpr bool operator==(const TextureCoordinate&, const TextureCoordinate&) = default;
};

// The state at the end of one part. The model-view matrix is the identity
// at depth 1 at every hand-over (every push of a part has its pop), the
// projection its own; texture unit 0 is the active one throughout, and the
// colour and depth masks stay open: the rows hold only what moves.
struct GlHandOver {
  FramePart part;
  const char* name;
  Leaves<bool> blend;
  Leaves<bool> lighting;  // GL_LIGHTING and GL_LIGHT0 together
  Leaves<bool> scissor;
  // Index into the scene's textures of the one bound to GL_TEXTURE_2D.
  Leaves<int> boundTexture;
  Leaves<TextureCoordinate> textureCoordinate;
  Leaves<bool> textureGeneration;  // GL_TEXTURE_GEN_S or GL_TEXTURE_GEN_T
  // In pixels at a device-pixel ratio of 1 (it scales with the ratio).
  Leaves<float> lineWidth;
};

const std::array<GlHandOver, 8>& frameGlContract();
