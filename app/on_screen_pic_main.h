// The on-screen picMain: an OpenGL QWindow inside the About window (through
// a window container), with a picture area that keeps the geometry in twips
// and maps it onto the container at 15 twips per logical pixel.
#pragma once

#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <functional>

#include "app/pic_main_surface.h"
#include "scene/picture_area.h"



class OnScreenPicMain : public PicMainSurface, public PictureBox {
 public:
  // Design geometry in twips: the top 240 lie above the client area, so
  // the inner size is 465 x 291 logical pixels.
  static constexpr double kLeft = 0;
  static constexpr double kTop = -240;
  static constexpr double kWidth = 6975;
  static constexpr double kHeight = 4365;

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

  // The native GL window; it receives its own key events, and passes Tab
  // and Shift+Tab on to the container.
  QWindow* glWindow() const { return window_; }

  double Height() const override { return area_.Height(); }
  double Width() const override { return area_.Width(); }
  double Left() const override { return area_.Left(); }
  double Top() const override { return area_.Top(); }
  void setHeight(double twips) override;
  void setWidth(double twips) override;
  void setLeft(double twips) override;
  void setTop(double twips) override;
  void setAutoRedraw(bool on) override { area_.setAutoRedraw(on); }
  bool loadPicture(const QString& path, QString& error) override;
  void setScaleModePixel() override { area_.setScaleModePixel(); }
  double ScaleWidth() const override { return area_.ScaleWidth(); }
  double ScaleHeight() const override { return area_.ScaleHeight(); }
  std::uint32_t Point(int x, int y) const override { return area_.Point(x, y); }
  void PointRow(int y, std::uint32_t* out, int count) const override { area_.PointRow(y, out, count); }
  double devicePixelRatio() const override;

 private:
  void applyGeometry();
  void beforeSwap();

  PictureArea area_;
  QPointer<QWindow> window_;      // owned by the container
  QPointer<QWidget> container_;   // owned by the About window
  win::HDC dc_ = 0;
  std::function<void()> presentGate_;
};

// The factory the program uses.
PicMainFactory onScreenPicMain();
