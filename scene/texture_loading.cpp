// The four textures of the scene. Each image file becomes a pixel buffer
// (rows of exactly 3 x width bytes, red, green, blue, the bottom line
// first) and then one GL texture.
//
// A file that cannot be used is reported through ShowError, naming it, and
// its slot gets a small grey stand-in: the set-up goes on and the scene
// still draws.
#include <GL/gl.h>

#include <QFile>
#include <QtEndian>
#include <array>
#include <vector>

#include "gl/font_module.h"
#include "platform/files/data_folder.h"
#include "platform/files/picture_loader.h"
#include "scene/about_view.h"
#include "scene/font_class.h"
#include "scene/texture_files.h"

namespace {

constexpr qint64 kMotHeaderBytes = 8;
constexpr std::uint8_t kNeutralGrey = 128;

PixelBuffer neutralPixels() {
  PixelBuffer buffer;
  buffer.width = 2;
  buffer.height = 2;
  buffer.bytes.assign(3 * 2 * 2, kNeutralGrey);
  return buffer;
}

// Reads and checks the 8-byte header; the sides are checked, and the
// pixel bytes they need are counted in 64 bits against the file's length,
// before anything is allocated. An empty string when the pixels may be read.
QString motHeaderProblem(QFile& in, std::int32_t& width, std::int32_t& height) {
  const QByteArray header = in.read(kMotHeaderBytes);
  if (header.size() < kMotHeaderBytes) return QStringLiteral("the file is shorter than its 8-byte header");
  width = qFromLittleEndian<qint32>(header.constData());
  height = qFromLittleEndian<qint32>(header.constData() + 4);
  if (!win::pictureSizeTaken(width, height))
    return QStringLiteral("its header gives ") + win::pictureSizeProblem(width, height);
  const qint64 needed = kMotHeaderBytes + qint64{3} * width * height;
  if (in.size() < needed)
    return QStringLiteral("the file is %1 bytes long, but its header gives %2 x %3 pixels, which take %4 bytes")
        .arg(in.size())
        .arg(width)
        .arg(height)
        .arg(needed);
  return {};
}

// A MOT file: width and height, then the pixel bytes already in the
// buffer's layout, copied unchanged. Bytes after them are not read.
bool readMotFile(const QString& file, PixelBuffer& buffer, QString& error) {
  QFile in(file);
  QString problem;
  std::int32_t width = 0;
  std::int32_t height = 0;
  if (!in.exists()) problem = win::missingFileReason(file);
  else if (!in.open(QIODevice::ReadOnly)) problem = in.errorString();
  else problem = motHeaderProblem(in, width, height);
  if (problem.isEmpty()) {
    buffer.width = width;
    buffer.height = height;
    buffer.bytes.resize(std::size_t{3} * static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const auto size = static_cast<qint64>(buffer.bytes.size());
    if (in.read(reinterpret_cast<char*>(buffer.bytes.data()), size) != size) problem = in.errorString();
  }
  if (problem.isEmpty()) return true;
  error = win::pictureError(file, problem);
  return false;
}

// The buffer's rows are not padded, while GL expects each row to start on
// a 4-byte boundary unless told otherwise: widths whose rows are not a
// multiple of 4 bytes would come out sheared. The client pixel state is
// put back afterwards.
void uploadTexture(GLuint name, const PixelBuffer& pixels) {
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, 3, pixels.width, pixels.height, 0, GL_RGB, GL_UNSIGNED_BYTE, pixels.bytes.data());
  glPopClientAttrib();
}

}  // namespace

void fontClass::loadTextures() {
  unreadImages_.clear();
  std::array<PixelBuffer, 4> pixels;
  for (std::size_t slot = 0; slot < pixels.size(); ++slot)
    loadImageFile(QString::fromLatin1(kTextureFiles[slot]), pixels[slot]);
  glGenTextures(static_cast<GLsizei>(textures.size()), textures.data());
  for (std::size_t slot = 0; slot < pixels.size(); ++slot) uploadTexture(textures[slot], pixels[slot]);
}

bool fontClass::loadImageFile(const QString& path, PixelBuffer& buffer) {
  const QString file = win::dataFilePath(path);
  const QString kind = path.right(3).toUpper();
  QString error;
  bool loaded = false;
  if (kind == QLatin1String("BMP")) loaded = loadBitmapFile(file, buffer, error);
  else if (kind == QLatin1String("MOT")) loaded = readMotFile(file, buffer, error);
  else error = win::pictureError(file, QStringLiteral("only BMP and MOT files are read"));
  if (loaded) return true;
  FontModule::ShowError(error);
  unreadImages_.append(file);
  buffer = neutralPixels();
  return false;
}

// A Windows bitmap becomes picMain's picture, which sizes the area to it;
// the pixels are then read back from the area.
bool fontClass::loadBitmapFile(const QString& file, PixelBuffer& buffer, QString& error) {
  PictureBox& picture = about_.picMain();
  if (!picture.loadPicture(file, error)) return false;
  pictureToBytes(picture, buffer);
  if (!buffer.bytes.empty()) return true;
  error = win::pictureError(
      file, QStringLiteral("the picture area shows it as %1 x %2 pixels").arg(buffer.width).arg(buffer.height));
  return false;
}

void fontClass::pictureToBytes(PictureBox& picture, PixelBuffer& buffer) {
  picture.setScaleModePixel();
  buffer.height = DynamicNumber::real(picture.ScaleHeight()).toInt32();
  buffer.width = DynamicNumber::real(picture.ScaleWidth()).toInt32();
  buffer.bytes.clear();
  // An area that reports a size no picture of ours has gets no pixels; the
  // caller reports it.
  if (!win::pictureSizeTaken(buffer.width, buffer.height)) return;
  const auto width = static_cast<std::size_t>(buffer.width);
  const auto height = static_cast<std::size_t>(buffer.height);
  buffer.bytes.resize(3 * width * height);
  std::vector<std::uint32_t> row(width);
  for (std::size_t y = 0; y < height; ++y) {
    picture.pointRow(static_cast<int>(y), row.data(), static_cast<int>(width));
    std::uint8_t* out = &buffer.bytes[3 * width * (height - 1 - y)];
    for (const std::uint32_t colour : row) {
      *out++ = static_cast<std::uint8_t>(colour & 0xFFU);
      *out++ = static_cast<std::uint8_t>((colour >> 8) & 0xFFU);
      *out++ = static_cast<std::uint8_t>((colour >> 16) & 0xFFU);
    }
  }
}
