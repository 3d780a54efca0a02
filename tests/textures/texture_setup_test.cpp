// The textures as set-up makes them, on a real GL context: what the four
// slots hold, a width whose rows are not a multiple of 4 bytes, files that
// cannot be used, and picMain's geometry around the loading.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "scene/font_class.h"
#include "scene/scene_probe.h"
#include "support/offscreen_gl.h"
#include "support/test_about.h"
#include "texture_fixtures.h"

namespace {

struct TextureImage {
  GLint width = 0;
  GLint height = 0;
  std::vector<std::uint8_t> rgb;
};

// The texture as GL holds it, rows packed without padding.
TextureImage readTexture(GLuint name) {
  TextureImage image;
  glBindTexture(GL_TEXTURE_2D, name);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &image.width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &image.height);
  image.rgb.resize(3 * static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, image.rgb.data());
  glPopClientAttrib();
  return image;
}

const QStringList kSlotFiles = {QStringLiteral("Dad.BMP"), QStringLiteral("OpenGL.bmp"), QStringLiteral("Fon.bmp"),
                                QStringLiteral("Envroll.bmp")};

struct TextureSetupTest : ::testing::Test {
  void initialize() { scene.Initialize(); }
  GLuint slot(int k) const { return SceneProbe::textures(scene)[static_cast<std::size_t>(k)]; }

  OffscreenGl gl;
  ErrorCapture errors;
  TestAbout about;
  fontClass scene{about};
};

TEST_F(TextureSetupTest, RepositoryPicturesFillTheFourSlots) {
  initialize();
  EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join(QLatin1Char('\n')).toStdString();
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(kSlotFiles[k].toStdString());
    const QImage picture = QImage(QStringLiteral("Data/") + kSlotFiles[k]).convertToFormat(QImage::Format_RGB32);
    const TextureImage texture = readTexture(slot(k));
    EXPECT_EQ(texture.width, picture.width());
    EXPECT_EQ(texture.height, picture.height());
    EXPECT_EQ(texture.rgb, bottomUpRgb(picture));
  }
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(static_cast<GLuint>(bound), slot(3));
}

TEST_F(TextureSetupTest, WidthOf127UploadsUnshearedAndLeavesUnpackAlignment) {
  WorkingFolder folder;
  QImage picture(127, 5, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(2 * x, 50 * y, (x * 7 + y * 13) % 256));
  folder.writeData(QStringLiteral("Dad.BMP"), bitmapBytes(picture));
  for (int k = 1; k < 4; ++k) folder.copyRepositoryData(kSlotFiles[k]);

  initialize();
  const TextureImage texture = readTexture(slot(0));
  EXPECT_EQ(texture.width, 127);
  EXPECT_EQ(texture.height, 5);
  EXPECT_EQ(texture.rgb, bottomUpRgb(picture));
  GLint alignment = 0;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  EXPECT_EQ(alignment, 4);
}

TEST_F(TextureSetupTest, UnusableFilesAreReportedAndSetUpGoesOnWithStandIns) {
  WorkingFolder folder;
  folder.copyRepositoryData(kSlotFiles[0]);
  // OpenGL.bmp is missing; Fon.bmp is a PNG; Envroll.bmp is empty.
  QImage png(8, 8, QImage::Format_RGB32);
  png.fill(Qt::green);
  folder.writeData(kSlotFiles[2], pngBytes(png));
  folder.writeData(kSlotFiles[3], QByteArray(""));

  initialize();
  ASSERT_EQ(errors.messages.size(), 3);
  for (int k = 1; k < 4; ++k) {
    SCOPED_TRACE(kSlotFiles[k].toStdString());
    EXPECT_TRUE(errors.messages[k - 1].contains(QStringLiteral("Data/") + kSlotFiles[k]))
        << errors.messages[k - 1].toStdString();
    const TextureImage texture = readTexture(slot(k));
    EXPECT_EQ(texture.width, 2);
    EXPECT_EQ(texture.height, 2);
    EXPECT_EQ(texture.rgb, std::vector<std::uint8_t>(12, 128));
  }
  EXPECT_EQ(readTexture(slot(0)).width, 256);
  // The rest of the set-up ran: the font, the lists, the light; a frame
  // draws.
  EXPECT_NE(SceneProbe::fontBase(scene), 0);
  for (GLuint list = 1; list <= 4; ++list) EXPECT_TRUE(glIsList(list)) << list;
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  about.handOver(scene, TestAbout::defaultNames());
  scene.renderAll();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Each picture loaded resizes picMain to itself; set-up puts Height, Width
// and Left back as they were and Top as a whole number, ties to even.
struct GeometryCase {
  double top;
  double restoredTop;
};

void PrintTo(const GeometryCase& c, std::ostream* out) { *out << "Top " << c.top; }

class PicMainGeometryTest : public TextureSetupTest, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(PicMainGeometryTest, RestoredAfterTheFourPictures) {
  PictureArea& picture = about.picture();
  picture.setTop(GetParam().top);
  initialize();
  EXPECT_EQ(picture.Left(), 0.0);
  EXPECT_EQ(picture.Top(), GetParam().restoredTop);
  EXPECT_EQ(picture.Width(), 6975.0);
  EXPECT_EQ(picture.Height(), 4365.0);
  EXPECT_FALSE(picture.autoRedraw());
  // The last picture, slot 3's, is still the area's picture.
  EXPECT_EQ(picture.picture().size(), QImage(QStringLiteral("Data/Envroll.bmp")).size());
}

INSTANTIATE_TEST_SUITE_P(Tops, PicMainGeometryTest,
                         ::testing::Values(GeometryCase{-240.0, -240.0}, GeometryCase{-240.5, -240.0},
                                           GeometryCase{-241.5, -242.0}, GeometryCase{-239.6, -240.0}),
                         [](const ::testing::TestParamInfo<GeometryCase>& info) {
                           // -240.5 gives "TopMinus240_5".
                           std::string name = "Top" + QString::number(info.param.top).toStdString();
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name.replace(3, 1, "Minus");
                         });

}  // namespace
