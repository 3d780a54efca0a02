/*
 * Keeps a picture and the rectangle it occupies in twips, calling geometryChanged once the new
 * values are stored.
 */
#include "scene/picture_area.h"

#include "platform/files/picture_loader.h"

PictureArea::PictureArea(const twips::Rect& geometry)
    : left_(geometry.left), top_(geometry.top), width_(geometry.width), height_(geometry.height) {}

void PictureArea::setHeight(double twips) {
  height_ = twips;
  geometryChanged();
}

void PictureArea::setWidth(double twips) {
  width_ = twips;
  geometryChanged();
}

void PictureArea::setLeft(double twips) {
  left_ = twips;
  geometryChanged();
}

void PictureArea::setTop(double twips) {
  top_ = twips;
  geometryChanged();
}

bool PictureArea::loadPicture(const QString& path, QString& error) {
  win::LoadedPicture loaded = win::LoadPicture(path);
  // A failed load sets only the error; the earlier picture and size stay.
  if (!loaded.ok()) {
    error = loaded.error;
    return false;
  }
  picture_ = std::move(loaded.image);
  // Auto-size: the area takes the picture's size (it has no border).
  width_ = picture_.width() * twips::kPerPixel;
  // Both sizes are in place before the single geometryChanged call; going through the setters
  // would announce a half-changed size first. At 15 twips a pixel, 291 rows give 4365.
  height_ = picture_.height() * twips::kPerPixel;
  geometryChanged();
  return true;
}

std::uint32_t PictureArea::Point(int x, int y) const { return win::pixelColor(picture_, x, y); }

void PictureArea::pointRow(int y, std::uint32_t* out, int count) const { win::pixelRow(picture_, y, out, count); }
