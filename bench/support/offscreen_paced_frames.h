// The About window's frame drawn offscreen at the window's size and pace:
// the same scene with the default names, on an offscreen framebuffer of
// picMain's size in device pixels, each frame drawn by a precise timer at
// the window's interval and finished (glFinish) before it is presented,
// as the About window's frames are (app/on_screen_pic_main.cpp). What it
// measures is the calling thread's CPU time per frame, the same measure
// as the window's, so that the two differ only by what the window adds:
// its framebuffer, its swap, and the events of a shown window.
#pragma once

#include <QSize>

struct OffscreenPacedFrames {
  double callingMsPerFrame = 0.0;
  bool complete = false;  // false when the timer drew too few frames in time
};

// Draws `warmUp` frames back to back, then `frames` on the timer at
// `intervalMs`, and measures the last; gives up after `timeoutMs`.
OffscreenPacedFrames drawOffscreenPaced(QSize size, int intervalMs, int warmUp, int frames, int timeoutMs);
