// Helpers of the texture tests: a working folder of their own, the
// messages ShowError would show, and image files made on the spot.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <vector>

#include "scene/pixel_buffer.h"

// Makes a fresh temporary folder the working directory (with an empty
// Data/ in it, unless asked not to) and restores the previous one when it
// goes.
class WorkingFolder {
 public:
  enum class DataFolder { Made, Absent };
  explicit WorkingFolder(DataFolder data = DataFolder::Made);
  ~WorkingFolder();
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

  // Writes Data/<name> under the folder.
  void writeData(const QString& name, const QByteArray& bytes) const;
  // Copies Data/<name> of the repository into the folder's Data/.
  void copyRepositoryData(const QString& name) const;
  QString path() const { return folder_.path(); }

 private:
  QString previous_;
  QTemporaryDir folder_;
};

// Collects what ShowError is given, instead of showing a box.
class ErrorCapture {
 public:
  ErrorCapture();
  ~ErrorCapture();
  ErrorCapture(const ErrorCapture&) = delete;
  ErrorCapture& operator=(const ErrorCapture&) = delete;

  QStringList messages;
};

QByteArray bitmapBytes(const QImage& image);
QByteArray pngBytes(const QImage& image);
// A MOT file: little-endian width and height, then the bytes as given.
QByteArray motBytes(std::int32_t width, std::int32_t height, const QByteArray& pixels);
QByteArray readFile(const QString& path);

// The pixel buffer a correct loader makes of `image`: rows of 3 x width
// bytes, red, green, blue, the bottom line first.
std::vector<std::uint8_t> bottomUpRgb(const QImage& image);

// The 2 x 2 grey that stands in for a file that cannot be used.
bool isNeutralStandIn(const PixelBuffer& buffer);

// The folder of the shared bitmap corpus, or empty when it is not there.
QString corpusFolder();
