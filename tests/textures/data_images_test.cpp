// The four pictures in Data/ are the generator's output, byte for byte,
// and what the scene needs of them: 24-bit bitmaps with power-of-two sides,
// and a backdrop tile without a seam. The committed icons are the
// generator's too.
#include <gtest/gtest.h>

#include <QtEndian>
#include <cstdlib>

#include "texture_fixtures.h"
#include "tools/make_images/images.h"

namespace {

bool isPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

int channelStep(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

TEST(DataImages, CommittedFilesAreTheGeneratorsOutput) {
  for (const GeneratedImage& generated : generatedImages()) {
    SCOPED_TRACE(generated.fileName.toStdString());
    const QByteArray committed = readFile(QStringLiteral("Data/") + generated.fileName);
    EXPECT_TRUE(committed == bitmapFileBytes(generated.image))
        << "Data/ is out of date: run make_images Data from the repository root";
    ASSERT_GE(committed.size(), 30);
    EXPECT_EQ(qFromLittleEndian<quint16>(committed.constData() + 28), 24) << "bits per pixel";
    EXPECT_TRUE(isPowerOfTwo(generated.image.width()));
    EXPECT_TRUE(isPowerOfTwo(generated.image.height()));
  }
}

// Pixel for pixel rather than byte for byte: another PNG library may pack
// the same pixels differently.
TEST(DataImages, CommittedIconsAreTheGeneratorsOutputAtTheSizeTheirFolderNames) {
  for (const GeneratedIcon& generated : generatedIcons()) {
    SCOPED_TRACE(generated.fileName.toStdString());
    const QImage committed(QStringLiteral("desktop/icons/") + generated.fileName);
    ASSERT_FALSE(committed.isNull()) << "no icon: run make_images from the repository root";
    EXPECT_TRUE(committed.convertToFormat(QImage::Format_ARGB32) == generated.image)
        << "desktop/icons/ is out of date: run make_images from the repository root";
    const int size = generated.image.width();
    EXPECT_TRUE(generated.fileName.startsWith(QStringLiteral("hicolor/%1x%1/apps/").arg(size)));
    EXPECT_EQ(generated.image.height(), size);
    // A tile with a transparent surround.
    EXPECT_EQ(qAlpha(generated.image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(generated.image.pixel(size / 2, size / 2)), 255);
  }
}

// Where one repetition of the tile meets the next, colours change about as
// much as between neighbours inside it; a tile that does not wrap round
// shows a step there several times the usual one.
TEST(DataImages, BackdropTileHasNoSeam) {
  const QImage tile = backdropImage();
  const int w = tile.width();
  const int h = tile.height();
  double inside = 0.0;
  double across = 0.0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int right = channelStep(tile.pixel(x, y), tile.pixel((x + 1) % w, y));
      const int below = channelStep(tile.pixel(x, y), tile.pixel(x, (y + 1) % h));
      (x == w - 1 ? across : inside) += right;
      (y == h - 1 ? across : inside) += below;
    }
  }
  const double meanInside = inside / (2.0 * w * h - w - h);
  const double meanAcross = across / (w + h);
  EXPECT_LE(meanAcross, 1.5 * meanInside);
}

}  // namespace
