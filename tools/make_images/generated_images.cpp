#include <QBuffer>

#include "images.h"

std::vector<GeneratedImage> generatedImages() {
  return {{QStringLiteral("Dad.BMP"), flagImage()},
          {QStringLiteral("OpenGL.bmp"), sphereImage()},
          {QStringLiteral("Fon.bmp"), backdropImage()},
          {QStringLiteral("Envroll.bmp"), environmentImage()}};
}

std::vector<GeneratedIcon> generatedIcons() {
  std::vector<GeneratedIcon> icons;
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    icons.push_back({QStringLiteral("hicolor/%1x%1/apps/org.example.credits.png").arg(size), iconImage(size)});
  }
  return icons;
}

namespace {

// 96 dots per inch. A new image takes the screen's resolution when there
// is one, which would make the header differ from machine to machine.
constexpr int kDotsPerMetre = 3780;

QByteArray fileBytes(QImage image, const char* format) {
  image.setDotsPerMeterX(kDotsPerMetre);
  image.setDotsPerMeterY(kDotsPerMetre);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

}  // namespace

// Qt writes pictures without alpha as 24 bits per pixel.
QByteArray bitmapFileBytes(const QImage& image) { return fileBytes(image.convertToFormat(QImage::Format_RGB888), "BMP"); }

QByteArray pngFileBytes(const QImage& image) { return fileBytes(image, "PNG"); }
