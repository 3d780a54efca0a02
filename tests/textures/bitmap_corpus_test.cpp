// The shared corpus of valid and invalid bitmaps, read the way the scene
// reads its pictures: through loadImageFile, picMain and pictureToBytes.
#include <gtest/gtest.h>

#include <QtEndian>
#include <cstdlib>

#include "scene/font_class.h"
#include "scene/scene_probe.h"
#include "support/test_about.h"
#include "texture_fixtures.h"

namespace {

struct CorpusEntry {
  QString file;       // relative to the corpus folder
  QString reference;  // "-" for a file that must not crash the reader
};

std::vector<CorpusEntry> corpusEntries(const QString& folder) {
  std::vector<CorpusEntry> entries;
  const QList<QByteArray> lines = readFile(folder + QStringLiteral("/expected.tsv")).split('\n');
  for (const QByteArray& line : lines) {
    const QList<QByteArray> fields = line.split('\t');
    if (line.startsWith('#') || fields.size() != 2) continue;
    entries.push_back({QString::fromUtf8(fields[0]), QString::fromUtf8(fields[1])});
  }
  return entries;
}

// Bits per pixel from the header: OS/2 bitmaps have a 12-byte header with
// 16-bit fields, the others a longer one.
int bitsPerPixel(const QByteArray& file) {
  if (file.size() < 30) return 0;
  const auto headerSize = qFromLittleEndian<quint32>(file.constData() + 14);
  return qFromLittleEndian<quint16>(file.constData() + (headerSize == 12 ? 24 : 28));
}

int largestChannelDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  int largest = 0;
  for (std::size_t k = 0; k < a.size(); ++k) largest = std::max(largest, std::abs(int{a[k]} - int{b[k]}));
  return largest;
}

struct BitmapCorpusTest : ::testing::Test {
  void SetUp() override {
    folder = corpusFolder();
    if (folder.isEmpty()) GTEST_SKIP() << "no bitmap corpus: CREDITS_SHARED does not name a folder with bmpsuite/";
  }

  // Read through a fresh picture area each time, as at a new set-up.
  bool load(const QString& path, PixelBuffer& buffer, QStringList& messages) {
    ErrorCapture errors;
    TestAbout about;
    fontClass scene{about};
    const bool loaded = SceneProbe::loadImageFile(scene, path, buffer);
    messages = errors.messages;
    return loaded;
  }

  QString folder;
};

TEST_F(BitmapCorpusTest, EveryValidFileShowsItsReferencePixels) {
  int checked = 0;
  for (const CorpusEntry& entry : corpusEntries(folder)) {
    if (entry.reference == QStringLiteral("-")) continue;
    SCOPED_TRACE(entry.file.toStdString());
    const QString path = folder + QLatin1Char('/') + entry.file;
    const QImage reference = QImage(folder + QLatin1Char('/') + entry.reference).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(reference.isNull());
    PixelBuffer buffer;
    QStringList messages;
    EXPECT_TRUE(load(path, buffer, messages));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(buffer.width, reference.width());
    ASSERT_EQ(buffer.height, reference.height());
    // 16-bit channels widen to 8 bits by more than one sound rule; the low
    // bits may differ.
    const int tolerance = bitsPerPixel(readFile(path)) == 16 ? 7 : 0;
    EXPECT_LE(largestChannelDifference(buffer.bytes, bottomUpRgb(reference)), tolerance);
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

TEST_F(BitmapCorpusTest, EveryInvalidFileIsRefusedWithAMessageOrShowsSomePicture) {
  int checked = 0;
  for (const CorpusEntry& entry : corpusEntries(folder)) {
    if (entry.reference != QStringLiteral("-")) continue;
    SCOPED_TRACE(entry.file.toStdString());
    const QString path = folder + QLatin1Char('/') + entry.file;
    PixelBuffer buffer;
    QStringList messages;
    if (load(path, buffer, messages)) {
      EXPECT_TRUE(messages.isEmpty());
      EXPECT_GE(buffer.width, 1);
      EXPECT_GE(buffer.height, 1);
      EXPECT_EQ(buffer.bytes.size(), 3U * static_cast<std::size_t>(buffer.width) * static_cast<std::size_t>(buffer.height));
    } else {
      ASSERT_EQ(messages.size(), 1);
      EXPECT_TRUE(messages[0].contains(path)) << messages[0].toStdString();
      EXPECT_TRUE(isNeutralStandIn(buffer));
    }
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
