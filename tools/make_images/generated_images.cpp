#include <QBuffer>

#include "images.h"

std::vector<GeneratedImage> generatedImages() {
  return {{QStringLiteral("Dad.BMP"), flagImage()},
          {QStringLiteral("OpenGL.bmp"), sphereImage()},
          {QStringLiteral("Fon.bmp"), backdropImage()},
          {QStringLiteral("Envroll.bmp"), environmentImage()}};
}

namespace {

// 96 dots per inch. A new image takes the screen's resolution when there
// is one, which would make the header differ from machine to machine.
constexpr int kDotsPerMetre = 3780;

}  // namespace

QByteArray bitmapFileBytes(const QImage& image) {
  // Qt writes pictures without alpha as 24 bits per pixel.
  QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  rgb.setDotsPerMeterX(kDotsPerMetre);
  rgb.setDotsPerMeterY(kDotsPerMetre);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  rgb.save(&buffer, "BMP");
  return bytes;
}
