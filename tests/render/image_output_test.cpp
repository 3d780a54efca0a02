// Frame images and the contact sheet: which frames, their names, what the
// files hold, and paths that cannot be written.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <vector>

#include "tools/credits_render/output/contact_sheet.h"
#include "tools/credits_render/output/png_frames.h"

namespace credits_render {
namespace {

QImage solid(int width, int height, QRgb colour) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// A regular file: no directory can be made under it, whoever runs the test.
std::string aFile(const QTemporaryDir& dir) {
  // Opening it for writing is what creates it, empty; it goes when the caller's QTemporaryDir
  // does.
  const QString path = dir.filePath(QStringLiteral("plain-file"));
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  return path.toStdString();
}

TEST(PngFrames, TakesEveryKthFrameFromTheFirstUnderNamesThatSort) {
  const PngFrames every3("out", 3, 1, 10);
  std::vector<std::int64_t> taken;
  for (std::int64_t frame = 1; frame <= 10; ++frame) {
    if (every3.wantsImage(frame)) taken.push_back(frame);
  }
  EXPECT_EQ(taken, (std::vector<std::int64_t>{1, 4, 7, 10}));
  EXPECT_EQ(every3.pathFor(7), "out/frame-000007.png");
  // More frames than six digits hold: all names get the wider number.
  EXPECT_EQ(PngFrames("out", 1, 1, 1234567).pathFor(7), "out/frame-0000007.png");
}

// A run that starts later takes the frames of the run from frame 1 that
// fall in its range, under that run's names.
TEST(PngFrames, OfALaterStartAreTheWholeRunsFramesInTheRangeUnderTheirNames) {
  const PngFrames every3("out", 3, 5, 13);
  std::vector<std::int64_t> taken;
  for (std::int64_t frame = 1; frame <= 20; ++frame) {
    if (every3.wantsImage(frame)) taken.push_back(frame);
  }
  EXPECT_EQ(taken, (std::vector<std::int64_t>{7, 10, 13}));
  const PngFrames pastSixDigits("out", 1, 999'999, 1'000'001);
  EXPECT_EQ(pastSixDigits.pathFor(999'999), PngFrames("out", 1, 1, 1'000'001).pathFor(999'999));
  EXPECT_EQ(pastSixDigits.pathFor(999'999), "out/frame-0999999.png");
}

TEST(PngFrames, MakesTheDirectoryAndWritesThePixelsOfTheFrame) {
  QTemporaryDir dir;
  const std::string target = dir.filePath("a/b").toStdString();
  PngFrames frames(target, 1, 1, 2);
  ASSERT_FALSE(frames.open());
  EXPECT_TRUE(QDir(QString::fromStdString(target)).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
      << "the probe file is left behind";

  // As a framebuffer hands it over: blending has left alpha below 1.
  QImage frame(5, 3, QImage::Format_ARGB32_Premultiplied);
  frame.fill(qRgba(10, 100, 30, 128));
  frame.setPixel(4, 2, qRgba(60, 0, 0, 64));
  ASSERT_FALSE(frames.add(2, frame));
  // The writer's thread writes it by the time the frames are finished.
  ASSERT_FALSE(frames.finish());
  QImageReader reader(QString::fromStdString(frames.pathFor(2)));
  EXPECT_EQ(reader.format(), "png");
  const QImage back = reader.read();
  ASSERT_EQ(back.size(), frame.size());
  EXPECT_FALSE(back.hasAlphaChannel()) << "a frame on screen is opaque";
  // The colour bytes as they stand, not divided by the alpha.
  EXPECT_EQ(back.pixel(0, 0), qRgb(10, 100, 30));
  EXPECT_EQ(back.pixel(4, 2), qRgb(60, 0, 0));
}

// The frame images have an encoding of their own (frame_png.h): each
// colour byte comes back as it went in, at an odd width, in rows that
// differ, whichever of the frames in the queue it was.
TEST(PngFrames, KeepsEveryColourByteOfEachFrame) {
  QTemporaryDir dir;
  PngFrames frames(dir.path().toStdString(), 1, 1, 3);
  ASSERT_FALSE(frames.open());
  std::vector<QImage> drawn;
  for (int k = 0; k < 3; ++k) {
    QImage frame(257, 9, QImage::Format_RGB32);
    for (int y = 0; y < frame.height(); ++y) {
      for (int x = 0; x < frame.width(); ++x) {
        frame.setPixel(x, y, qRgb((x * 7 + k) & 0xff, (y * 31 + x) & 0xff, (x * x + k * 50) & 0xff));
      }
    }
    drawn.push_back(frame);
    ASSERT_FALSE(frames.add(k + 1, frame));
  }
  ASSERT_FALSE(frames.finish());
  for (int k = 0; k < 3; ++k) {
    const QImage back(QString::fromStdString(frames.pathFor(k + 1)));
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), drawn[k]) << "frame " << k + 1;
  }
}

TEST(PngFrames, ADirectoryThatCannotBeWrittenIsAFailureBeforeAnyFrame) {
  QTemporaryDir dir;
  const std::string file = aFile(dir);
  for (const std::string& target : {file, file + "/frames"}) {
    const auto problem = PngFrames(target, 1, 1, 1).open();
    ASSERT_TRUE(problem) << target;
    EXPECT_EQ(problem->exitCode, kExitFailure);
    EXPECT_NE(problem->message.find("cannot write frame images to " + target + ": "), std::string::npos)
        << problem->message;
  }
}

TEST(PngFrames, AFrameThatCannotBeWrittenIsAFailureNamingItsFile) {
  QTemporaryDir dir;
  const std::string target = dir.filePath("gone").toStdString();
  PngFrames frames(target, 1, 1, 1);
  ASSERT_FALSE(frames.open());
  ASSERT_TRUE(QDir(QString::fromStdString(target)).removeRecursively());
  // The writer meets the missing folder on its own thread; the run hears
  // of it at the next frame or, for the last one, as the frames finish.
  auto problem = frames.add(1, solid(2, 2, qRgb(1, 2, 3)));
  if (!problem) problem = frames.finish();
  ASSERT_TRUE(problem);
  EXPECT_NE(problem->message.find("cannot write frame image " + frames.pathFor(1)), std::string::npos)
      << problem->message;
}

struct SheetChoice {
  std::int64_t firstFrame;
  std::int64_t lastFrame;
  std::vector<std::int64_t> frames;
};

void PrintTo(const SheetChoice& choice, std::ostream* out) {
  *out << "frames " << choice.firstFrame << " to " << choice.lastFrame;
}

class SheetFrames : public ::testing::TestWithParam<SheetChoice> {};

TEST_P(SheetFrames, AreAllFramesOrSixteenSpreadFromFirstToLast) {
  EXPECT_EQ(chooseSheetFrames(GetParam().firstFrame, GetParam().lastFrame, ContactSheet::kMaxCells), GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SheetFrames,
    ::testing::Values(SheetChoice{1, 1, {1}}, SheetChoice{1, 3, {1, 2, 3}},
                      SheetChoice{1, 16, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
                      SheetChoice{1, 17, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17}},
                      SheetChoice{1, 301, {1, 21, 41, 61, 81, 101, 121, 141, 161, 181, 201, 221, 241, 261, 281, 301}},
                      // A later start: the same spread over its own frames.
                      SheetChoice{999'999, 1'000'001, {999'999, 1'000'000, 1'000'001}},
                      SheetChoice{1001, 1301, {1001, 1021, 1041, 1061, 1081, 1101, 1121, 1141, 1161, 1181, 1201, 1221,
                                               1241, 1261, 1281, 1301}}));

TEST(ContactSheet, ShowsEachChosenFrameInAGridWithItsLabel) {
  ContactSheet sheet("unused.png", 1, 3);
  const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
  for (std::int64_t frame = 1; frame <= 3; ++frame) sheet.add(frame, solid(40, 30, colours[frame - 1]));
  sheet.add(4, solid(40, 30, qRgb(255, 255, 255)));  // not chosen: ignored

  const QImage image = sheet.compose();
  // Two columns, two rows; cells are at least 96 wide to hold the label.
  const int margin = 8;
  const int cellWidth = 96;
  const int cellHeight = 30 + 20;
  ASSERT_EQ(image.size(), QSize(margin + 2 * (cellWidth + margin), margin + 2 * (cellHeight + margin)));
  const auto thumbCentre = [&](int column, int row) {
    return image.pixel(margin + column * (cellWidth + margin) + cellWidth / 2, margin + row * (cellHeight + margin) + 15);
  };
  EXPECT_EQ(thumbCentre(0, 0), colours[0]);
  EXPECT_EQ(thumbCentre(1, 0), colours[1]);
  EXPECT_EQ(thumbCentre(0, 1), colours[2]);
  EXPECT_EQ(thumbCentre(1, 1), image.pixel(0, 0)) << "the fourth cell stays empty";

  int labelPixels = 0;
  for (int y = margin + 30; y < margin + cellHeight; ++y) {
    for (int x = margin; x < margin + cellWidth; ++x) labelPixels += qGray(image.pixel(x, y)) > 128 ? 1 : 0;
  }
  EXPECT_GT(labelPixels, 20) << "no label under the first frame";
}

TEST(ContactSheet, ShrinksLargeFramesToTheThumbnailBox) {
  ContactSheet sheet("unused.png", 1, 1);
  sheet.add(1, solid(8192, 1024, qRgb(9, 9, 9)));
  EXPECT_EQ(sheet.compose().width(), 8 + ContactSheet::kThumbWidth + 8);
}

TEST(ContactSheet, AFileThatCannotBeWrittenIsAFailureBeforeAnyFrame) {
  QTemporaryDir dir;
  const std::string file = aFile(dir);
  for (const std::string& target : {file + "/sheet.png", dir.filePath("missing/sheet.png").toStdString(),
                                    dir.path().toStdString()}) {
    const auto problem = ContactSheet(target, 1, 1).open();
    ASSERT_TRUE(problem) << target;
    EXPECT_EQ(problem->exitCode, kExitFailure);
    EXPECT_NE(problem->message.find("cannot write contact sheet " + target + ": "), std::string::npos)
        << problem->message;
  }
  EXPECT_FALSE(ContactSheet(dir.filePath("sheet.png").toStdString(), 1, 1).open());
  EXPECT_FALSE(QFile::exists(dir.filePath("sheet.png"))) << "the check writes nothing";
}

TEST(ContactSheet, SaveWritesAPngOfTheComposedSheet) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("sheet.png").toStdString();
  ContactSheet sheet(path, 1, 2);
  sheet.add(1, solid(10, 10, qRgb(200, 0, 0)));
  sheet.add(2, solid(10, 10, qRgb(0, 200, 0)));
  ASSERT_FALSE(sheet.finish());
  ASSERT_FALSE(sheet.commit());
  EXPECT_EQ(QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32), sheet.compose());
}

}  // namespace
}  // namespace credits_render
