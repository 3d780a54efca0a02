// A picture area: geometry in twips, the picture it was given and its
// pixels. Without a window, the offscreen renderer and the tests use it as
// picMain; the About window's picMain is one that also places its GL window
// wherever the geometry goes.
#pragma once

#include <QImage>

#include "scene/about_view.h"
#include "scene/twips_geometry.h"

class PictureArea : public PictureBox {
 public:
  explicit PictureArea(const twips::Rect& geometry);

  double Height() const override { return height_; }
  double Width() const override { return width_; }
  double Left() const override { return left_; }
  double Top() const override { return top_; }
  void setHeight(double twips) override;
  void setWidth(double twips) override;
  void setLeft(double twips) override;
  void setTop(double twips) override;

  void setAutoRedraw(bool on) override { autoRedraw_ = on; }
  bool autoRedraw() const { return autoRedraw_; }

  bool loadPicture(const QString& path, QString& error) override;
  const QImage& picture() const { return picture_; }

  void setScaleModePixel() override {}
  double ScaleWidth() const override { return width_ / twips::kPerPixel; }
  double ScaleHeight() const override { return height_ / twips::kPerPixel; }
  std::uint32_t Point(int x, int y) const override;
  void pointRow(int y, std::uint32_t* out, int count) const override;

  // The ratio of an area without a window; one with a window reports its
  // window's.
  double devicePixelRatio() const override { return devicePixelRatio_; }
  void setDevicePixelRatio(double ratio) { devicePixelRatio_ = ratio; }

 protected:
  // Runs after every change of the geometry: a set, or the auto-size of a
  // loaded picture.
  virtual void geometryChanged() {}

 private:
  double left_;
  double top_;
  double width_;
  double height_;
  bool autoRedraw_ = false;
  double devicePixelRatio_ = 1.0;
  QImage picture_;
};
