// A picture area without a window: geometry in twips, the picture it was
// given and its pixels. The offscreen renderer and the tests use it as
// picMain; the About window's picMain builds on it.
#pragma once

#include <QImage>

#include "scene/about_view.h"

class PictureArea : public PictureBox {
 public:
  static constexpr double kTwipsPerPixel = 15.0;

  PictureArea(double left, double top, double width, double height);

  double Height() const override { return height_; }
  double Width() const override { return width_; }
  double Left() const override { return left_; }
  double Top() const override { return top_; }
  void setHeight(double twips) override { height_ = twips; }
  void setWidth(double twips) override { width_ = twips; }
  void setLeft(double twips) override { left_ = twips; }
  void setTop(double twips) override { top_ = twips; }

  void setAutoRedraw(bool on) override { autoRedraw_ = on; }
  bool autoRedraw() const { return autoRedraw_; }

  bool loadPicture(const QString& path, QString& error) override;
  const QImage& picture() const { return picture_; }

  void setScaleModePixel() override {}
  double ScaleWidth() const override { return width_ / kTwipsPerPixel; }
  double ScaleHeight() const override { return height_ / kTwipsPerPixel; }
  std::uint32_t Point(int x, int y) const override;
  void PointRow(int y, std::uint32_t* out, int count) const override;

  double devicePixelRatio() const override { return devicePixelRatio_; }
  void setDevicePixelRatio(double ratio) { devicePixelRatio_ = ratio; }

 private:
  double left_;
  double top_;
  double width_;
  double height_;
  bool autoRedraw_ = false;
  double devicePixelRatio_ = 1.0;
  QImage picture_;
};
