// The picture loader of the picture area: reads a Windows bitmap file into
// an image, and reads the colour of one pixel back.
#pragma once

#include <QImage>
#include <QString>
#include <cstdint>

namespace win {

struct LoadedPicture {
  QImage image;   // null on failure
  QString error;  // why it failed, naming the file
  bool ok() const { return !image.isNull(); }
};

LoadedPicture LoadPicture(const QString& path);

// 0x00BBGGRR of pixel (x, y), (0, 0) at the top left; CLR_INVALID
// (0xFFFFFFFF) outside the image.
inline constexpr std::uint32_t CLR_INVALID = 0xFFFFFFFFU;
std::uint32_t pixelColor(const QImage& image, int x, int y);

}  // namespace win
