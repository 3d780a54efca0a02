// One thing a run writes from its frames: the frame images, the contact
// sheet, the trace and the video each take the frames through this
// interface, and the run hands every frame to its list of them
// (run/output_list.h).
#pragma once

#include <QImage>
#include <cstdint>
#include <functional>
#include <optional>

#include "scene/frame_state.h"
#include "tools/credits_render/cli/problem.h"

namespace credits_render {

// The frames come as the framebuffer holds them, where the alpha is what
// blending left, not transparency: a window shows the colour bytes as they
// are. An output that keeps the image takes it as the screen shows it:
// opaque RGB32 with the colour bytes unchanged, also where the image calls
// them premultiplied (no division by an alpha that means nothing here).
inline QImage opaqueFrame(QImage image) {
  switch (image.format()) {
    case QImage::Format_ARGB32_Premultiplied:
      image.reinterpretAsFormat(QImage::Format_ARGB32);
      break;
    case QImage::Format_RGBA8888_Premultiplied:
      image.reinterpretAsFormat(QImage::Format_RGBA8888);
      break;
    default:
      break;
  }
  return image.convertToFormat(QImage::Format_RGB32);
}

// A run's outputs are finished together and only then put in place, so
// that a run that fails leaves none of them (see run/output_list.h).
class FrameOutput {
 public:
  virtual ~FrameOutput() = default;

  // Before the first frame: a path that cannot be written stops the run
  // here, before any frame is drawn.
  virtual std::optional<Problem> open() = 0;
  // As a frame begins, with the scene's moving values at that moment; a
  // write that fails stops the run at this frame.
  virtual std::optional<Problem> begin(std::int64_t /*frame*/, const FrameState& /*state*/) { return std::nullopt; }
  // Whether add needs this frame's image: reading it back costs.
  virtual bool wantsImage(std::int64_t /*frame*/) const { return false; }
  // The frame as drawn, for each frame that wantsImage said yes to.
  virtual std::optional<Problem> add(std::int64_t /*frame*/, const QImage& /*image*/) { return std::nullopt; }
  // The drawing stopped before the frames asked for (a stop signal):
  // lastFrame is the last one drawn, and lastImage reads it back, for an
  // output that wants it now.
  virtual void drawingStopped(std::int64_t /*lastFrame*/, const std::function<QImage()>& /*lastImage*/) {}
  // After the last frame: writes what is left and completes the file,
  // still under its temporary name (staged_file.h).
  virtual std::optional<Problem> finish() = 0;
  // Once every output is finished: puts the file in its place.
  virtual std::optional<Problem> commit() { return std::nullopt; }
  // The run failed: removes every file this output created or truncated,
  // committed or not.
  virtual void discard() {}
};

}  // namespace credits_render
