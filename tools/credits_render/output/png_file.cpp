/*
 * Encodes the image wholly in memory, with Qt's writer or the fast frame encoder, and only then
 * opens the target, so an image that cannot be encoded leaves an existing file untouched. Both
 * public functions end in writeAll and return nothing on success, or the reason as text.
 */
#include "tools/credits_render/output/png_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>
#include <cerrno>
#include <cstring>

#include "tools/credits_render/output/frame_png.h"
#include "tools/credits_render/output/whole_write.h"

namespace credits_render {
namespace {

std::optional<std::string> encodePng(const QImage& image, int compression, QByteArray& bytes) {
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  writer.setCompression(compression);
  if (!writer.write(image)) return writer.errorString().toStdString();
  return std::nullopt;
}

// The system's reason when the bytes do not all reach the file.
std::optional<std::string> writeAll(const std::string& path, const QByteArray& bytes) {
  // Opening truncates, so the old contents are gone from here on; PngFrames passes a StagedFile's
  // path to keep them until the rename.
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return std::strerror(errno);
  const int error = writeWhole(fd, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  // close runs even after a failed write, whose error is then the one returned.
  if (close(fd) != 0 && error == 0) return std::strerror(errno);
  if (error != 0) return std::strerror(error);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> writePngFile(const std::string& path, const QImage& image, int compression) {
  QByteArray bytes;
  if (auto why = encodePng(image, compression, bytes)) return why;
  return writeAll(path, bytes);
}

std::optional<std::string> writeFramePngFile(const std::string& path, const QImage& image) {
  QByteArray bytes;
  if (auto why = encodeFramePng(image, bytes)) return why;
  return writeAll(path, bytes);
}

}  // namespace credits_render
