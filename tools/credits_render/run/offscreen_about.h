// The About object driven as the main window's About button and the
// window's timer drive it, with picMain offscreen: the load sequence and
// the hand-off, a frame per tick, the Close button's path and a new
// opening. Frames are stepped by the caller, never by the timer.
#pragma once

#include <QImage>
#include <QSize>
#include <QStringList>
#include <cstdint>

#include "app/about.h"

class fontClass;

namespace credits_render {

class OffscreenAbout {
 public:
  // handOver is the array About.main receives: the names, then the empty
  // string.
  OffscreenAbout(QSize size, QStringList handOver);

  // As the About button: load the window, then hand the names over.
  void open();
  // Closes the window as its Close button does (terminate, unload), then
  // opens it again: a new context, set-up and hand-off on the same scene.
  void reopen();
  // One tick of Timer1: pending events, then the frame, under the tick's
  // own guards. False when the guards let no frame be drawn.
  bool drawFrame();
  // Passes over `count` frames without drawing: the scene's moving values
  // step as `count` ticks would step them.
  void skipFrames(std::int64_t count);

  // The scene object; exists once the window was opened.
  const fontClass& scene() const;
  // The frame last drawn, as the framebuffer holds it.
  QImage grabFrame() const;

 private:
  QStringList handOver_;
  About about_;
};

}  // namespace credits_render
