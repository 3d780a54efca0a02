// The bytes of one file through the scene's image reader, twice: named as
// a Windows bitmap (decoded by the picture area, then read back by
// pictureToBytes) and named as a MOT file (read directly).
//
// Whatever the bytes, a reader either gives a pixel buffer that matches
// the picture, or reports the file once, by name, and leaves the slot's
// grey stand-in. A MOT file's pixels are known from its bytes alone.
#include <QCoreApplication>
#include <QStringList>
#include <QtEndian>
#include <cstring>
#include <memory>

#include "fuzz_check.h"
#include "gl/font_module.h"
#include "input_file.h"
#include "platform/files/picture_loader.h"
#include "scene/font_class.h"
#include "scene/pic_main_design.h"
#include "scene/picture_area.h"
#include "scene/scene_probe.h"
#include "tests/support/message_sink.h"

namespace {

class WindowlessAbout : public AboutView {
 public:
  DynamicNumber a() const override { return {}; }
  DynamicNumber i() const override { return {}; }
  PictureBox& picMain() override { return area; }

  PictureArea area{kPicMainDesign};
};

struct Reader {
  WindowlessAbout about;
  fontClass scene{about};
  InputFile input{QStringLiteral("input.bmp")};
  QString bitmapPath = input.path();
  QString motPath = input.alias(QStringLiteral("input.mot"));
  QStringList errors;
};

Reader* reader = nullptr;

bool isGreyStandIn(const PixelBuffer& buffer) {
  if (buffer.width != 2 || buffer.height != 2 || buffer.bytes.size() != 12) return false;
  for (const std::uint8_t byte : buffer.bytes)
    if (byte != 128) return false;
  return true;
}

void requireReportedOnce(const PixelBuffer& buffer, const QString& path) {
  FUZZ_REQUIRE(reader->errors.size() == 1);
  FUZZ_REQUIRE(reader->errors.front().contains(path));
  FUZZ_REQUIRE(isGreyStandIn(buffer));
}

// The buffer holds the area's picture, the bottom line first.
void requireBitmapPixels(const PixelBuffer& buffer) {
  const QImage& picture = reader->about.area.picture();
  FUZZ_REQUIRE(buffer.width == picture.width() && buffer.height == picture.height());
  FUZZ_REQUIRE(win::pictureSizeTaken(buffer.width, buffer.height));
  FUZZ_REQUIRE(buffer.bytes.size() == std::size_t{3} * buffer.width * buffer.height);
  const QRgb topLeft = picture.pixel(0, 0);
  const std::uint8_t* stored = &buffer.bytes[std::size_t{3} * buffer.width * (buffer.height - 1)];
  FUZZ_REQUIRE(stored[0] == qRed(topLeft) && stored[1] == qGreen(topLeft) && stored[2] == qBlue(topLeft));
}

void readAsBitmap() {
  PixelBuffer buffer;
  reader->errors.clear();
  if (SceneProbe::loadImageFile(reader->scene, reader->bitmapPath, buffer)) {
    FUZZ_REQUIRE(reader->errors.isEmpty());
    requireBitmapPixels(buffer);
  } else {
    requireReportedOnce(buffer, reader->bitmapPath);
  }
}

// A MOT file is usable when its header gives a size that is taken and the
// file holds all the pixels it promises.
bool usableMot(const std::uint8_t* data, std::size_t size, std::int32_t& width, std::int32_t& height) {
  if (size < 8) return false;
  width = qFromLittleEndian<qint32>(data);
  height = qFromLittleEndian<qint32>(data + 4);
  if (!win::pictureSizeTaken(width, height)) return false;
  return size - 8 >= std::size_t{3} * static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

void readAsMot(const std::uint8_t* data, std::size_t size) {
  PixelBuffer buffer;
  reader->errors.clear();
  const bool loaded = SceneProbe::loadImageFile(reader->scene, reader->motPath, buffer);
  std::int32_t width = 0;
  std::int32_t height = 0;
  FUZZ_REQUIRE(loaded == usableMot(data, size, width, height));
  if (!loaded) return requireReportedOnce(buffer, reader->motPath);
  FUZZ_REQUIRE(reader->errors.isEmpty());
  FUZZ_REQUIRE(buffer.width == width && buffer.height == height);
  FUZZ_REQUIRE(buffer.bytes.size() == std::size_t{3} * width * height);
  FUZZ_REQUIRE(std::memcmp(buffer.bytes.data(), data + 8, buffer.bytes.size()) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QCoreApplication application(*argc, *argv);
  // Qt's decoders warn about each flaw of a damaged file; the fuzzer's own
  // output is what matters here.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  reader = new Reader;
  FontModule::setErrorSink(messagesTo([](const QString& message) { reader->errors.append(message); }));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  reader->input.write(data, size);
  readAsBitmap();
  readAsMot(data, size);
  return 0;
}
