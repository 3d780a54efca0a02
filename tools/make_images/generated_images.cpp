#include <QBuffer>

#include "images.h"

std::vector<GeneratedImage> generatedImages() {
  return {{QStringLiteral("Dad.BMP"), flagImage()},
          {QStringLiteral("OpenGL.bmp"), sphereImage()},
          {QStringLiteral("Fon.bmp"), backdropImage()},
          {QStringLiteral("Envroll.bmp"), environmentImage()}};
}

QByteArray bitmapFileBytes(const QImage& image) {
  // Qt writes pictures without alpha as 24 bits per pixel.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
  return bytes;
}
