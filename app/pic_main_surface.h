// picMain as the About object sees it, whatever kind it is: a GL window
// inside the About window (OnScreenPicMain), or an offscreen framebuffer
// with no window shown.
//
// A new one is made for every loading of the About window, right after the
// window's controls, and its device context is released when the window
// unloads.
#pragma once

#include <QSizeF>
#include <functional>
#include <memory>

#include "platform/win/windows_types.h"
#include "scene/about_view.h"

class QWidget;

class PicMainSurface {
 public:
  virtual ~PicMainSurface() = default;

  // The device context the GL surface is made on; 0 once released.
  virtual win::HDC deviceContext() const = 0;
  // Inner size in device pixels: the scale size times the device-pixel
  // ratio, not yet rounded.
  virtual QSizeF innerDeviceSize() const = 0;
  // Geometry, picture loading and pixel read-back, for the scene.
  virtual PictureBox& box() = 0;
  // The widget that stands for picMain in the About window, first in its
  // tab order and focused at start; nullptr when there is none.
  virtual QWidget* widget() = 0;
  // Whether the About window is shown with this surface.
  virtual bool onScreen() const = 0;
  // Called when the window unloads, after the rendering context is gone.
  virtual void releaseDeviceContext() = 0;
  // Runs with each finished frame right before it is presented, and may
  // wait; only a surface that presents to the screen calls it.
  virtual void setPresentGate(std::function<void()> gate) { static_cast<void>(gate); }
};

// Makes picMain for a freshly made About window.
using PicMainFactory = std::function<std::unique_ptr<PicMainSurface>(QWidget& aboutWindow)>;
