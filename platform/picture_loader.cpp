/*
 * Decodes a bitmap file into a 32-bit image and reads single pixels back as colour values.
 */
#include "platform/picture_loader.h"

#include <QImageReader>

namespace win {

LoadedPicture LoadPicture(const QString& path) {
  QImageReader reader(path, "bmp");
  LoadedPicture result;
  result.image = reader.read().convertToFormat(QImage::Format_RGB32);
  // A failed read stays null through the conversion, so this one test covers both.
  if (result.image.isNull()) result.error = QStringLiteral("Cannot read the picture %1: %2").arg(path, reader.errorString());
  return result;
}

std::uint32_t pixelColor(const QImage& image, int x, int y) {
  if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return CLR_INVALID;
  const QRgb rgb = image.pixel(x, y);
  // Red goes lowest: red 0x12, green 0x34, blue 0x56 give 0x00563412.
  return static_cast<std::uint32_t>(qRed(rgb)) | (static_cast<std::uint32_t>(qGreen(rgb)) << 8) |
         (static_cast<std::uint32_t>(qBlue(rgb)) << 16);
}

}  // namespace win
