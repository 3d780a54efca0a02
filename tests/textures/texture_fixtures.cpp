/*
 * Gives the texture tests a disposable current directory, a list of reported errors, encoded
 * picture bytes and the pixel order to compare uploads with. WorkingFolder and ErrorCapture change
 * process-wide state when made and undo it when destroyed, so a test keeps them as scoped objects
 * for as long as the code it runs reads Data/ or reports errors. The remaining helpers are plain
 * functions that turn an image or a path into bytes.
 */
#include "texture_fixtures.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>

#include "gl/font_module.h"
#include "support/message_sink.h"

WorkingFolder::WorkingFolder(DataFolder data) : previous_(QDir::currentPath()) {
  EXPECT_TRUE(folder_.isValid());
  if (data == DataFolder::Made) {
    EXPECT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("Data")));
  }
  EXPECT_TRUE(QDir::setCurrent(folder_.path()));
}

// Runs before folder_ is destroyed, so the process has left the directory by the time
// QTemporaryDir removes it.
WorkingFolder::~WorkingFolder() { QDir::setCurrent(previous_); }

void WorkingFolder::writeData(const QString& name, const QByteArray& bytes) const {
  QFile file(QDir(folder_.path()).filePath(QStringLiteral("Data/") + name));
  // An ASSERT leaves this function only; the calling test goes on. Opening fails under
  // DataFolder::Absent, since QFile makes no directories.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

void WorkingFolder::copyRepositoryData(const QString& name) const {
  // Reads through previous_ because the current directory is already the temporary one.
  writeData(name, readFile(QDir(previous_).filePath(QStringLiteral("Data/") + name)));
}

ErrorCapture::ErrorCapture() {
  FontModule::setErrorSink(messagesTo([this](const QString& message) { messages.append(message); }));
}

ErrorCapture::~ErrorCapture() { FontModule::setErrorSink({}); }

namespace {

QByteArray encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.save(&buffer, format));
  return bytes;
}

}  // namespace

// Converting first gives a 24-bit file even for an indexed image.
QByteArray bitmapBytes(const QImage& image) { return encoded(image.convertToFormat(QImage::Format_RGB888), "BMP"); }

QByteArray pngBytes(const QImage& image) { return encoded(image, "PNG"); }

QByteArray motBytes(std::int32_t width, std::int32_t height, const QByteArray& pixels) {
  QByteArray bytes(8, '\0');
  qToLittleEndian<qint32>(width, bytes.data());
  qToLittleEndian<qint32>(height, bytes.data() + 4);
  return bytes + pixels;
}

QByteArray readFile(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}

std::vector<std::uint8_t> bottomUpRgb(const QImage& image) {
  std::vector<std::uint8_t> bytes;
  // A 2 x 2 image comes out as (0,1), (1,1), (0,0), (1,0), without row padding.
  for (int y = image.height() - 1; y >= 0; --y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb rgb = image.pixel(x, y);
      bytes.insert(bytes.end(), {static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
                                 static_cast<std::uint8_t>(qBlue(rgb))});
    }
  }
  return bytes;
}

bool isNeutralStandIn(const PixelBuffer& buffer) {
  // The size check matters: all_of is true for an empty buffer.
  return buffer.width == 2 && buffer.height == 2 && buffer.bytes.size() == 12 &&
         std::all_of(buffer.bytes.begin(), buffer.bytes.end(), [](std::uint8_t b) { return b == 128; });
}

QString corpusFolder() {
  const char* shared = std::getenv("CREDITS_SHARED");
  if (shared == nullptr) return {};
  const QString folder = QDir(QString::fromLocal8Bit(shared)).filePath(QStringLiteral("bmpsuite"));
  return QFileInfo::exists(folder + QStringLiteral("/expected.tsv")) ? folder : QString();
}
