// The picture loader of the picture area: reads a Windows bitmap file into
// an image, and reads the colour of one pixel back.
#pragma once

#include <QImage>
#include <QString>
#include <cstdint>

namespace win {

// The largest picture taken, in pixels a side: far more than a texture of
// the program needs, and small enough that no file can make it allocate
// more than a few tens of megabytes.
inline constexpr int kMaxPictureSide = 4096;

struct LoadedPicture {
  QImage image;   // Format_RGB32; null on failure
  QString error;  // why it failed, naming the file
  bool ok() const { return !image.isNull(); }
};

// Reads the file as a Windows bitmap, whatever its name says. Refuses, with
// a message, a file that is missing, unreadable, not a bitmap, larger than
// kMaxPictureSide a side, or whose pixels cannot be decoded.
LoadedPicture LoadPicture(const QString& path);

// The message for a picture file that cannot be used: names the file and
// gives the reason.
QString pictureError(const QString& path, const QString& reason);

// 0x00BBGGRR of pixel (x, y), (0, 0) at the top left; CLR_INVALID
// (0xFFFFFFFF) outside the image.
inline constexpr std::uint32_t CLR_INVALID = 0xFFFFFFFFU;
std::uint32_t pixelColor(const QImage& image, int x, int y);
// pixelColor(image, x, y) for x = 0 .. count - 1, into `out`.
void pixelRow(const QImage& image, int y, std::uint32_t* out, int count);

}  // namespace win
