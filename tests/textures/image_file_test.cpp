// Reading one image file into a pixel buffer: the layout the texture
// upload takes, the two kinds, and files that cannot be used.
#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>

#include "scene/font_class.h"
#include "scene/scene_probe.h"
#include "support/test_about.h"
#include "texture_fixtures.h"

// Test names show the case, not its bytes.
void PrintTo(const QSize& size, std::ostream* out) { *out << size.width() << " x " << size.height(); }

namespace {

// A file name as a test's name: "Dad.BMP" gives "Dad_BMP".
std::string testName(const char* fileName) {
  std::string name = fileName;
  std::replace(name.begin(), name.end(), '.', '_');
  return name;
}

struct ImageFileTest : ::testing::Test {
  bool load(const QString& path) { return SceneProbe::loadImageFile(scene, path, buffer); }

  WorkingFolder folder;
  ErrorCapture errors;
  TestAbout about;
  fontClass scene{about};
  PixelBuffer buffer;
};

TEST_F(ImageFileTest, RedTopLeftPixelOfAFourByTwoPictureIsByteTwelve) {
  QImage picture(4, 2, QImage::Format_RGB32);
  picture.fill(Qt::black);
  picture.setPixel(0, 0, qRgb(255, 0, 0));
  folder.writeData(QStringLiteral("red.bmp"), bitmapBytes(picture));

  ASSERT_TRUE(load(QStringLiteral("Data\\red.bmp")));
  EXPECT_EQ(buffer.width, 4);
  EXPECT_EQ(buffer.height, 2);
  std::vector<std::uint8_t> expected(24, 0);
  expected[12] = 255;
  EXPECT_EQ(buffer.bytes, expected);
}

// Every pixel its own colour, so a swapped axis, a wrong row order or a
// padded row all show; widths of 5 and 3 give rows that are not a multiple
// of 4 bytes.
class PictureShapeTest : public ImageFileTest, public ::testing::WithParamInterface<QSize> {};

TEST_P(PictureShapeTest, RowsOfThreeTimesWidthBytesBottomLineFirst) {
  const QSize size = GetParam();
  QImage picture(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) picture.setPixel(x, y, qRgb(10 + 40 * x, 20 + 30 * y, 200 - x - y));
  folder.writeData(QStringLiteral("shape.bmp"), bitmapBytes(picture));

  ASSERT_TRUE(load(QStringLiteral("Data\\shape.bmp")));
  EXPECT_EQ(buffer.width, size.width());
  EXPECT_EQ(buffer.height, size.height());
  EXPECT_EQ(buffer.bytes, bottomUpRgb(picture));
  EXPECT_TRUE(errors.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(WidthDiffersFromHeight, PictureShapeTest,
                         ::testing::Values(QSize(5, 3), QSize(3, 5), QSize(16, 2)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                           return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

TEST_F(ImageFileTest, MotPixelBytesAreCopiedUnchanged) {
  QByteArray pixels;
  for (char b = 1; b <= 24; ++b) pixels.append(b);
  const QByteArray file = motBytes(4, 2, pixels) + QByteArray("trailing bytes are not read");
  ASSERT_EQ(motBytes(4, 2, pixels).size(), 32);
  folder.writeData(QStringLiteral("raw.MOT"), file);

  ASSERT_TRUE(load(QStringLiteral("Data\\raw.MOT")));
  EXPECT_EQ(buffer.width, 4);
  EXPECT_EQ(buffer.height, 2);
  EXPECT_EQ(buffer.bytes, std::vector<std::uint8_t>(pixels.begin(), pixels.end()));
}

// The kind is the last three letters of the name in upper case; the file's
// content is then read as that kind.
struct KindCase {
  const char* fileName;
  bool bitmapContent;
  bool loads;
};

void PrintTo(const KindCase& c, std::ostream* out) { *out << c.fileName; }

class ImageKindTest : public ImageFileTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(ImageKindTest, KindComesFromTheNameInUpperCase) {
  const KindCase c = GetParam();
  QImage picture(2, 2, QImage::Format_RGB32);
  picture.fill(qRgb(1, 2, 3));
  const QByteArray pixels = QByteArray("\1\2\3").repeated(4);
  const QByteArray content = c.bitmapContent ? bitmapBytes(picture) : motBytes(2, 2, pixels);
  folder.writeData(QString::fromLatin1(c.fileName), content);

  EXPECT_EQ(load(QStringLiteral("Data\\") + QString::fromLatin1(c.fileName)), c.loads);
  EXPECT_EQ(errors.messages.size(), c.loads ? 0 : 1);
  if (c.loads) EXPECT_EQ(buffer.bytes, std::vector<std::uint8_t>(pixels.begin(), pixels.end()));
  else EXPECT_TRUE(isNeutralStandIn(buffer));
}

INSTANTIATE_TEST_SUITE_P(Names, ImageKindTest,
                         ::testing::Values(KindCase{"OpenGL.bmp", true, true}, KindCase{"Dad.BMP", true, true},
                                           KindCase{"mixed.bMp", true, true}, KindCase{"raw.mot", false, true},
                                           KindCase{"raw.MOT", false, true},
                                           // The name decides, not the content.
                                           KindCase{"bitmap.mot", true, false},
                                           KindCase{"raw.bmp", false, false},
                                           KindCase{"picture.png", true, false}),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return testName(info.param.fileName); });

// Files that cannot be used: a message naming the file, and the grey
// stand-in in the buffer. The sizes are checked before anything is
// allocated, so a header asking for gigabytes costs nothing.
struct RefusedCase {
  const char* fileName;
  QByteArray content;  // null: the file is not there
  bool directory = false;  // a folder of that name stands where the file would
};

// The first bytes of a good bitmap: the header promises pixels that are not
// there.
QByteArray truncatedBitmap() {
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  return bitmapBytes(picture).left(70);
}

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.fileName; }

// A run-length coded 8-bit bitmap whose pixels end at once: a file of a
// few hundred bytes that says it has any size.
QByteArray endedRunLengthBitmap(std::int32_t width, std::int32_t height) {
  const QByteArray palette(4 * 256, '\0');
  const QByteArray pixels("\0\1", 2);  // end of bitmap
  QByteArray info(40, '\0');
  const std::int32_t fields[] = {40, width, height};
  std::memcpy(info.data(), fields, sizeof fields);
  info[12] = 1;  // planes
  info[14] = 8;  // bits a pixel
  info[16] = 1;  // BI_RLE8
  const std::int32_t offset = 14 + 40 + palette.size();
  QByteArray header("BM", 2);
  const std::int32_t sizes[] = {offset + static_cast<std::int32_t>(pixels.size()), 0, offset};
  header.append(reinterpret_cast<const char*>(sizes), sizeof sizes);
  return header + info + palette + pixels;
}

class RefusedFileTest : public ImageFileTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedFileTest, MessageNamesTheFileAndTheSlotGetsTheStandIn) {
  const RefusedCase c = GetParam();
  const QString name = QString::fromLatin1(c.fileName);
  if (!c.content.isNull()) folder.writeData(name, c.content);
  if (c.directory) {
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Data/") + name));
  }

  EXPECT_FALSE(load(QStringLiteral("Data\\") + name));
  ASSERT_EQ(errors.messages.size(), 1);
  EXPECT_TRUE(errors.messages[0].contains(QStringLiteral("Data/") + name)) << errors.messages[0].toStdString();
  EXPECT_TRUE(isNeutralStandIn(buffer));
}

INSTANTIATE_TEST_SUITE_P(
    BadFiles, RefusedFileTest,
    ::testing::Values(RefusedCase{"missing.bmp", QByteArray()}, RefusedCase{"missing.MOT", QByteArray()},
                      RefusedCase{"empty.bmp", QByteArray("")}, RefusedCase{"text.bmp", QByteArray("no picture")},
                      RefusedCase{"zerowide.MOT", motBytes(0, 2, QByteArray(24, 'x'))},
                      RefusedCase{"negative.MOT", motBytes(4, -2, QByteArray(24, 'x'))},
                      RefusedCase{"toowide.MOT", motBytes(4097, 1, QByteArray(3 * 4097, 'x'))},
                      RefusedCase{"huge.MOT", motBytes(0x7FFFFFFF, 0x7FFFFFFF, QByteArray(24, 'x'))},
                      RefusedCase{"largest.MOT", motBytes(4096, 4096, QByteArray(24, 'x'))},
                      // More pixels in all than a picture may have, though
                      // each side is in range.
                      RefusedCase{"area.MOT", motBytes(2048, 513, QByteArray(3 * 2048 * 513, 'x'))},
                      RefusedCase{"claims4096.bmp", endedRunLengthBitmap(4096, 4096)},
                      RefusedCase{"short.MOT", motBytes(4, 2, QByteArray(23, 'x'))},
                      RefusedCase{"header.MOT", QByteArray(7, '\1')}, RefusedCase{"unknown.png", QByteArray("x")},
                      RefusedCase{"truncated.bmp", truncatedBitmap()},
                      RefusedCase{"folder.bmp", QByteArray(), true}, RefusedCase{"folder.MOT", QByteArray(), true}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return testName(info.param.fileName); });

TEST_F(ImageFileTest, RunLengthBitmapThatEndsAtOnceIsTakenAtTheLargestArea) {
  folder.writeData(QStringLiteral("ended.bmp"), endedRunLengthBitmap(1024, 1024));
  ASSERT_TRUE(load(QStringLiteral("Data\\ended.bmp")));
  EXPECT_EQ(buffer.width, 1024);
  EXPECT_EQ(buffer.bytes.size(), 3U * 1024U * 1024U);
}

TEST_F(ImageFileTest, MotOfTheLargestSideIsTaken) {
  folder.writeData(QStringLiteral("wide.MOT"), motBytes(4096, 1, QByteArray(3 * 4096, '\7')));
  ASSERT_TRUE(load(QStringLiteral("Data\\wide.MOT")));
  EXPECT_EQ(buffer.width, 4096);
  EXPECT_EQ(buffer.bytes.size(), 3U * 4096U);
}

}  // namespace
