// Frame images and the contact sheet of whole runs of credits-render: they
// hold the rendered frame at the size asked for, also after a reopening,
// not a blank or stale framebuffer.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>

#include "support/render_program.h"

namespace {

struct Coverage {
  int colours = 0;
  double lit = 0;  // share of pixels brighter than near-black
};

Coverage coverageOf(const QImage& image) {
  QSet<QRgb> colours;
  qsizetype lit = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      colours.insert(pixel);
      if (qMax(qRed(pixel), qMax(qGreen(pixel), qBlue(pixel))) > 24) ++lit;
    }
  }
  return {static_cast<int>(colours.size()), static_cast<double>(lit) / (image.width() * image.height())};
}

// The backdrop, the flag, the text and the spheres give a frame many
// colours and light most of it; the backdrop covers the view's width only
// up to an aspect of about 1.8, so wider frames keep black sides.
void expectAFrame(const QImage& image, QSize size, const std::string& what) {
  ASSERT_FALSE(image.isNull()) << what;
  EXPECT_EQ(image.size(), size) << what;
  const Coverage coverage = coverageOf(image);
  EXPECT_GT(coverage.colours, 500) << what;
  EXPECT_GT(coverage.lit, 0.3) << what;
}

struct SizeCase {
  const char* name;
  QStringList args;
  QSize size;
};

void PrintTo(const SizeCase& size, std::ostream* out) { *out << size.name; }

class FrameImageSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(FrameImageSize, FramesArePicturesOfTheSizeAskedFor) {
  QTemporaryDir dir;
  const QString frames = dir.filePath(QStringLiteral("frames"));
  const ProgramRun run = runCreditsRender(GetParam().args + QStringList{"--frames", "2", "--png", frames});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  for (const char* name : {"frame-000001.png", "frame-000002.png"}) {
    expectAFrame(QImage(QDir(frames).filePath(name)), GetParam().size, name);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, FrameImageSize,
                         ::testing::Values(SizeCase{"PicMainsInnerSize", {}, QSize(465, 291)},
                                           SizeCase{"Wide", {"--size", "640x200"}, QSize(640, 200)},
                                           SizeCase{"Tall", {"--size", "200x360"}, QSize(200, 360)}),
                         [](const ::testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

TEST(FrameImages, EveryChosenFrameIsItsOwnAlsoAfterReopeningsAndTheSheetShowsThem) {
  QTemporaryDir dir;
  const QString frames = dir.filePath(QStringLiteral("frames"));
  const QString sheet = dir.filePath(QStringLiteral("sheet.png"));
  const ProgramRun run = runCreditsRender({"--frames", "7", "--size", "160x100", "--png", frames, "--every", "2",
                                           "--reopen-at", "3,6", "--sheet", sheet});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(QDir(frames).entryList(QDir::Files),
            (QStringList{"frame-000001.png", "frame-000003.png", "frame-000005.png", "frame-000007.png"}));
  QImage previous;
  for (const char* name : {"frame-000001.png", "frame-000003.png", "frame-000005.png", "frame-000007.png"}) {
    const QImage image(QDir(frames).filePath(name));
    expectAFrame(image, QSize(160, 100), name);
    // The animation moves: a frame read from a framebuffer that was not
    // drawn again would repeat the one before.
    EXPECT_NE(image, previous) << name;
    previous = image;
  }
  // All seven frames, at their size, on the sheet's grey.
  const QImage contact(sheet);
  ASSERT_FALSE(contact.isNull());
  EXPECT_GT(contact.width(), 3 * 160);
  EXPECT_GT(coverageOf(contact).colours, 2000);
}

}  // namespace
