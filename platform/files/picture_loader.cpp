#include "platform/files/picture_loader.h"

#include <unistd.h>

#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <cerrno>

#include "platform/files/bitmap_extent.h"
#include "platform/files/data_folder.h"
#include "platform/files/regular_file.h"

namespace win {

namespace {

// Qt refuses to allocate a decoded image beyond this many megabytes: the
// largest picture taken, at 32 bits a pixel.
constexpr int kAllocationLimitMb = static_cast<int>(kMaxPicturePixels * 4 / (1024 * 1024));

LoadedPicture refused(const QString& path, const QString& reason) {
  LoadedPicture result;
  result.error = pictureError(path, reason);
  return result;
}

// Checks the header before anything is decoded; an empty string when the
// picture may be read.
QString headerProblem(QImageReader& reader) {
  if (reader.format() != "bmp") return QStringLiteral("the file is not a Windows bitmap");
  // A top-down bitmap reports a negative height.
  const QSize size = reader.size();
  const qint64 width = qAbs(qint64{size.width()});
  const qint64 height = qAbs(qint64{size.height()});
  if (!reader.canRead() || width == 0 || height == 0) return QStringLiteral("the bitmap's header is damaged");
  if (!pictureSizeTaken(width, height)) return QStringLiteral("the bitmap is ") + pictureSizeProblem(width, height);
  return {};
}

// The decoder shows a bitmap cut short with its missing lines filled in,
// and says nothing; an empty string when the file is long enough.
QString truncationProblem(QFile& file) {
  const std::optional<qint64> end = uncompressedBitmapEnd(file.peek(kBitmapHeadBytes));
  if (!end || file.size() >= *end) return {};
  return QStringLiteral("the file ends after %1 bytes, before its pixels do (at %2 bytes)").arg(file.size()).arg(*end);
}

// A Qt colour as a Windows COLORREF, 0x00BBGGRR.
std::uint32_t colorRefOf(QRgb rgb) {
  return static_cast<std::uint32_t>(qRed(rgb)) | (static_cast<std::uint32_t>(qGreen(rgb)) << 8) |
         (static_cast<std::uint32_t>(qBlue(rgb)) << 16);
}

}  // namespace

QString pictureSizeProblem(qint64 width, qint64 height) {
  return QStringLiteral("%1 x %2 pixels, but this program takes pictures of 1 to %3 pixels a side and %4 in all")
      .arg(width)
      .arg(height)
      .arg(kMaxPictureSide)
      .arg(kMaxPicturePixels);
}

QString pictureError(const QString& path, const QString& reason) {
  return QStringLiteral("Cannot load the picture \"%1\": %2.").arg(path, reason);
}

LoadedPicture LoadPicture(const QString& path) {
  const OpenedFile opened = openRegularFile(QFile::encodeName(path).toStdString());
  if (opened.error == ENOENT) return refused(path, missingFileReason(path));
  if (!opened.ok()) return refused(path, QString::fromStdString(opened.problem));
  QFile file;
  if (!file.open(opened.fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    close(opened.fd);
    return refused(path, file.errorString());
  }

  // Before the reader moves through the file.
  const QString cutShort = truncationProblem(file);
  if (!cutShort.isEmpty()) return refused(path, cutShort);

  QImageReader::setAllocationLimit(kAllocationLimitMb);
  // Read from the device, so the format comes from the content and not
  // from the file's name.
  QImageReader reader(&file);
  const QString problem = headerProblem(reader);
  if (!problem.isEmpty()) return refused(path, problem);

  QImage image = reader.read();
  if (image.isNull())
    return refused(path, QStringLiteral("the bitmap's pixels cannot be decoded (%1)").arg(reader.errorString()));
  LoadedPicture result;
  result.image = image.convertToFormat(QImage::Format_RGB32);
  return result;
}

std::uint32_t pixelColor(const QImage& image, int x, int y) {
  if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return CLR_INVALID;
  return colorRefOf(image.pixel(x, y));
}

void pixelRow(const QImage& image, int y, std::uint32_t* out, int count) {
  const bool direct = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
  if (!direct || y < 0 || y >= image.height()) {
    for (int x = 0; x < count; ++x) out[x] = pixelColor(image, x, y);
    return;
  }
  const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
  const int inside = std::min(count, image.width());
  for (int x = 0; x < inside; ++x) out[x] = colorRefOf(line[x]);
  for (int x = std::max(inside, 0); x < count; ++x) out[x] = CLR_INVALID;
}

}  // namespace win
