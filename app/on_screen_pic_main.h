// The on-screen picMain: an OpenGL QWindow inside the About window (through
// a window container). It is the picture area the scene sizes, keeping the
// geometry in twips, and it places the container wherever that geometry
// goes, at 15 twips per logical pixel.
#pragma once

#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <functional>

#include "app/pic_main_surface.h"
#include "scene/picture_area.h"

class OnScreenPicMain : public PicMainSurface, public PictureArea {
 public:
  // Makes the GL window and its container on aboutWindow and creates the
  // native window, so that a context can be current on it before the About
  // window is shown.
  explicit OnScreenPicMain(QWidget& aboutWindow);
  ~OnScreenPicMain() override;
  OnScreenPicMain(const OnScreenPicMain&) = delete;
  OnScreenPicMain& operator=(const OnScreenPicMain&) = delete;

  win::HDC deviceContext() const override { return dc_; }
  QSizeF innerDeviceSize() const override;
  PictureBox& box() override { return *this; }
  QWidget* widget() override { return container_; }
  bool onScreen() const override { return true; }
  void releaseDeviceContext() override;
  void setPresentGate(std::function<void()> gate) override { presentGate_ = std::move(gate); }

  // The native GL window. It never has the keyboard: picMain's widget
  // takes the focus in its place (app/gl_window_host.h).
  QWindow* glWindow() const { return window_; }

  // The GL window's, which follows the screen it is on.
  double devicePixelRatio() const override;

 protected:
  void geometryChanged() override;

 private:
  void beforeSwap();

  QPointer<QWindow> window_;      // owned by the container
  QPointer<QWidget> container_;   // picMain's widget, owned by the About window
  win::HDC dc_ = 0;
  std::function<void()> presentGate_;
  bool framePresented_ = false;  // whether this opening's first frame has come to its swap
};

// The factory the program uses.
PicMainFactory onScreenPicMain();
