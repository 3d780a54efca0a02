// The picture loader of the picture area: reads a Windows bitmap file into
// an image, and reads the colour of one pixel back.
#pragma once

#include <QImage>
#include <QString>
#include <cstdint>

namespace win {

// The largest picture taken: at most kMaxPictureSide pixels a side and
// kMaxPicturePixels in all, sixteen times the program's largest image. The
// area bounds what a file can cost: a bitmap of a few hundred bytes (run
// length coded, ending at once) may say it has any size, and a picture is
// held three times over while it is read (the decoded image, its 32-bit
// copy and the pixel buffer), so 4096 x 4096 pixels would take some 180
// MB and seconds in a checked build.
inline constexpr int kMaxPictureSide = 4096;
inline constexpr qint64 kMaxPicturePixels = qint64{1} << 20;

// Whether a picture of this size is taken.
constexpr bool pictureSizeTaken(qint64 width, qint64 height) {
  return width >= 1 && height >= 1 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         width * height <= kMaxPicturePixels;
}
// Why a picture of this size is not taken, for the message.
QString pictureSizeProblem(qint64 width, qint64 height);

struct LoadedPicture {
  QImage image;   // Format_RGB32; null on failure
  QString error;  // why it failed, naming the file
  bool ok() const { return !image.isNull(); }
};

// Reads the file as a Windows bitmap, whatever its name says. Refuses, with
// a message, a file that is missing, unreadable, not a regular file (a FIFO
// or a device is never opened: it could keep the window waiting), not a
// bitmap, larger than pictureSizeTaken allows, or whose pixels cannot be
// decoded.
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
