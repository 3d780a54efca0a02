// The backdrop and the overlay as they fall on the cleared picture, kept
// from one frame to the next, a copy for each overlay alpha.
//
// Both lie at depth 1.0, so GL_LEQUAL lets them through only on pixels
// at that depth: those that nothing has been drawn on since the clear, and
// those where a solid crossing the far plane was clipped, its fragments
// stored at depth 1.0. On the first they always come out the same for one
// overlay alpha: the clear colour, the backdrop's texture blended over it,
// the overlay's over that. The alpha takes ten values in all, in turn
// (steps of 0.08 between 0.2 and 0.7), so each is drawn once on a cleared
// texture the size of the picture, and the frames after it put that copy
// on the untouched pixels in one depth-tested pass without blending or
// filtering, in place of two blended, filtered passes over the whole
// picture.
//
// The pixels clipped at the far plane look the same to the depth test but
// hold other colours, so the frame says where they may lie
// (platform/text/depth_one_area.h): the copy keeps off that box, a few
// hundred pixels around the far end of the bouncing name when it crosses
// the plane, and the frame draws the lists there. Where the frame cannot
// tell, no copy serves.
//
// A copy serves frames that start the two lists with the state it was
// made in (the same surface, viewport, projection, clear colour and bound
// texture). Where none can be made (GL older than 3.0, a multisampled
// surface, colour other than 8 bits a channel), or the copies would pass
// kBudgetBytes, the lists are drawn as they are.
#pragma once

#include <GL/gl.h>

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/text/depth_one_area.h"
#include "scene/frame_copy_cache.h"

class BackgroundCache final : public FrameCopyCache {
 public:
  BackgroundCache() = default;

  // Every copy together stays within this: ten at a scale of 2, six at 3.
  static constexpr std::size_t kBudgetBytes = std::size_t{32} << 20;

  // Where the frame would draw the backdrop and overlay lists with the
  // overlay at `overlayAlpha`: puts the copy for that alpha on the
  // untouched pixels, first making it with `drawLists` when there is none,
  // all but those inside the box of `drawnAtDepthOne`, where what the frame
  // drew since the clear may have been stored at depth 1.0. The state the
  // lists leave is not restored: the caller puts it as they leave it.
  // False, with nothing drawn, when no copy can serve; a frame served all
  // but a box counts as copied back.
  bool putBack(GLfloat overlayAlpha, const platform::DepthOneArea& drawnAtDepthOne,
               const std::function<void()>& drawLists);
  // Whether the last frame's copy kept off a box.
  bool lastSparedABox() const { return lastSparedABox_; }

 private:
  // What the two lists' pixels depend on that can change between frames.
  struct Key {
    GLint drawFramebuffer = 0;
    std::array<GLint, 4> viewport{};
    std::array<GLfloat, 16> projection{};
    std::array<GLfloat, 4> clearColor{};
    GLint texture = 0;
    GLfloat overlayAlpha = 0.0F;
    bool operator==(const Key& other) const;
  };
  struct Copy {
    Key key;
    GLuint texture = 0;
    GLsizei width = 0, height = 0;
    std::size_t bytes() const {
      return std::size_t{4} * static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    }
  };

  static bool currentKey(GLfloat overlayAlpha, Key& key);
  const Copy* find(const Key& key) const;
  const Copy* make(const Key& key, const std::function<void()>& drawLists);
  bool drawInto(const Copy& copy, const std::function<void()>& drawLists);
  static void draw(const Copy& copy, const platform::DepthOneArea& spared);
  static void drawQuad(const Copy& copy);
  std::size_t bytesKept() const;
  void discardCopies() override;
  void forgetObjects() override;

  GLuint framebuffer_ = 0;
  std::vector<Copy> copies_;
  bool lastSparedABox_ = false;
};
