// picMain without a window: a QOffscreenSurface with a framebuffer object
// of the run's size, in the pixel format the GL surface asks for, and a
// windowless picture area with picMain's design geometry for the scene's
// picture loading. The About window made with it is never shown.
#pragma once

#include <QImage>
#include <QSize>
#include <memory>

#include "app/pic_main_surface.h"
#include "platform/win/offscreen_target.h"
#include "scene/picture_area.h"

namespace credits_render {

class OffscreenPicMain final : public PicMainSurface {
 public:
  explicit OffscreenPicMain(QSize size);

  win::HDC deviceContext() const override { return target_ != nullptr ? target_->hdc() : 0; }
  // The run's size: the GL surface is made and viewed at it, whatever the
  // picture area's twips say.
  QSizeF innerDeviceSize() const override { return QSizeF(size_); }
  PictureBox& box() override { return area_; }
  QWidget* widget() override { return nullptr; }
  bool onScreen() const override { return false; }
  // The framebuffer goes with the device context: its GL context is gone.
  void releaseDeviceContext() override { target_.reset(); }

  // The frame last presented; the context that drew it must be current.
  // Empty once the device context is released.
  QImage grab() const;

 private:
  QSize size_;
  PictureArea area_;
  std::unique_ptr<win::OffscreenTarget> target_;
};

// The factory for About: a new offscreen picMain of this size per loading.
PicMainFactory offscreenPicMain(QSize size);

}  // namespace credits_render
