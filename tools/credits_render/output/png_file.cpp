#include "tools/credits_render/output/png_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>
#include <cerrno>
#include <cstring>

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
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return std::strerror(errno);
  const char* next = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t written = write(fd, next, static_cast<std::size_t>(left));
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) {
      const int error = errno;
      close(fd);
      return std::strerror(error);
    }
    next += written;
    left -= written;
  }
  if (close(fd) != 0) return std::strerror(errno);
  return std::nullopt;
}

}  // namespace

std::optional<Problem> writePngFile(const std::string& path, const QImage& image, int compression,
                                    const std::string& what) {
  QByteArray bytes;
  auto why = encodePng(image, compression, bytes);
  if (!why) why = writeAll(path, bytes);
  if (!why) return std::nullopt;
  return failure("cannot write " + what + " " + path + ": " + *why);
}

}  // namespace credits_render
