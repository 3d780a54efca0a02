// The header as it stands on the cleared picture, kept from one frame to
// the next.
//
// Every frame starts by clearing the picture and drawing the header list
// (two labels and two frames) over it, in the same place with the same
// state, so every frame after the first (which is lit) gets the same
// colour and depth there. The first unlit frame copies them aside; the
// frames after it clear and copy them back, a block copy in place of over
// three thousand blended triangles. A frame with other state at its start
// than the copy was made with (another surface, size, texture or clear
// colour) draws the header and copies it again. Where a copy is not
// possible (a multisampled surface, or depth and stencil formats that
// cannot be matched), the header is simply drawn every frame; so it is
// where GL is older than 3.0, which has no framebuffer objects. The copy
// is laid out as the surface is (copy_layout.h), so that putting it back
// costs a block copy.
#pragma once

#include <GL/gl.h>

#include <array>

#include "scene/copy_layout.h"
#include "scene/frame_copy_cache.h"

class HeaderCache final : public FrameCopyCache {
 public:
  HeaderCache() = default;

  // At the start of a frame: clears the picture and puts the header back
  // when the copy fits the frame; false when the header must be drawn.
  bool restore();
  // After the header was drawn on the cleared picture: keeps a copy for
  // the frames to come, when the state the frame started with is one that
  // repeats.
  void store();

 private:
  // What the header's pixels depend on that can change between frames.
  struct FrameKey {
    GLint drawFramebuffer = 0;
    std::array<GLint, 4> viewport{};
    // The part of the viewport on the surface's pixels, the part copied.
    std::array<GLint, 4> copied{};
    GLint texture = 0;
    std::array<GLfloat, 4> texCoord{};
    std::array<GLfloat, 4> clearColor{};
    bool operator==(const FrameKey& other) const;
  };
  static bool currentKey(FrameKey& key);
  bool makeTarget(const FrameKey& key);
  void copy(GLuint from, GLuint to) const;
  // Deletes the copy's objects; needs the context they were made in.
  void release();
  void discardCopies() override;
  void forgetObjects() override;

  bool valid_ = false;    // the copy holds the header for key_
  bool repeats_ = false;  // the frame started with state a copy may serve
  FrameKey key_;
  FrameKey frameStart_;
  GLbitfield buffers_ = 0;
  CopyLayout layout_;
  GLuint framebuffer_ = 0;
  CopyColor color_;
  GLuint depthStencil_ = 0;
};
