#include "scene/picture_area.h"

#include "platform/picture_loader.h"

PictureArea::PictureArea(double left, double top, double width, double height)
    : left_(left), top_(top), width_(width), height_(height) {}

bool PictureArea::loadPicture(const QString& path, QString& error) {
  win::LoadedPicture loaded = win::LoadPicture(path);
  if (!loaded.ok()) {
    error = loaded.error;
    return false;
  }
  picture_ = std::move(loaded.image);
  // Auto-size: the area takes the picture's size (it has no border).
  setWidth(picture_.width() * kTwipsPerPixel);
  setHeight(picture_.height() * kTwipsPerPixel);
  return true;
}

std::uint32_t PictureArea::Point(int x, int y) const { return win::pixelColor(picture_, x, y); }

void PictureArea::PointRow(int y, std::uint32_t* out, int count) const { win::pixelRow(picture_, y, out, count); }
