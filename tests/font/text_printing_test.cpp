// glPrint and the font block of the scene: what a string draws, where the
// pen ends, what is reported, and the font's character set.
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <numeric>

#include <GL/glu.h>

#include "gl/font_module.h"
#include "glyph_lists.h"
#include "platform/text/outline_text.h"
#include "platform/text/visible_area.h"
#include "platform/win/device_context.h"
#include "platform/win/version_query.h"
#include "scene/font_class.h"
#include "scene/scene_probe.h"
#include "support/message_sink.h"
#include "support/test_about.h"

namespace {

const QString kErrorText = QStringLiteral("hier in de glPrint sub ontstaat een error");

// A scene set up on a real context, with ShowError's messages caught.
class TextPrinting : public ::testing::Test {
 protected:
  TextPrinting() {
    FontModule::setErrorSink(messagesTo([this](const QString& message) { shown_.append(message); }));
    scene_.Initialize();
    shown_.clear();  // set-up's own reports (if any) are not the printer's
  }
  ~TextPrinting() override { FontModule::setErrorSink({}); }

  // Prints from the origin; gives the pen's x afterwards, in em.
  float print(const QString& text) {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    SceneProbe::glPrint(scene_, text);
    GLfloat matrix[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, matrix);
    return matrix[12];
  }

  // The triangles a string draws, from the origin.
  std::vector<FedTriangle> trianglesOf(const QString& text) {
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    SceneProbe::glPrint(scene_, text);
    glEndList();
    std::vector<FedTriangle> triangles = feedTriangles(list);
    glDeleteLists(list, 1);
    return triangles;
  }

  // Draws the text flat, white on black, `inkPixelsPerEm` high from
  // column `inkOrigin`; gives the count of drawn pixels in each column.
  static constexpr int inkOrigin = 8;
  static constexpr float inkPixelsPerEm = 96.0F;
  std::vector<int> inkPerColumn(const QString& text) {
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const int width = viewport[2];
    const int height = viewport[3];
    beginFlatInk(width, height, static_cast<float>(inkOrigin), static_cast<float>(height) / 3.0F, inkPixelsPerEm);
    SceneProbe::glPrint(scene_, text);
    std::vector<GLubyte> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    std::vector<int> columns(static_cast<std::size_t>(width), 0);
    for (std::size_t k = 0; k < pixels.size(); ++k) columns[k % static_cast<std::size_t>(width)] += pixels[k] >= 128;
    return columns;
  }

  // Declared so the scene goes first, while its context is current.
  OffscreenGl gl_;
  TestAbout about_;
  fontClass scene_{about_};
  QStringList shown_;
};

struct Length {
  int characters;
  bool drawn;
  bool reported;
};

class PrintedLength : public TextPrinting, public ::testing::WithParamInterface<Length> {};

// Up to 256 characters are drawn; longer strings draw nothing, silently
// until the count no longer fits 16 bits.
TEST_P(PrintedLength, DrawsUpTo256Characters) {
  const Length length = GetParam();
  const QString text(length.characters, QLatin1Char('W'));
  const float oneW = print(QStringLiteral("W"));
  const float pen = print(text);
  EXPECT_FLOAT_EQ(pen, length.drawn ? static_cast<float>(length.characters) * oneW : 0.0F);
  EXPECT_EQ(trianglesOf(text).empty(), !length.drawn);
  EXPECT_EQ(shown_, length.reported ? QStringList{kErrorText} : QStringList{});
  GLint depth = -1;
  glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &depth);
  EXPECT_EQ(depth, 0);
}

INSTANTIATE_TEST_SUITE_P(Counts, PrintedLength,
                         ::testing::Values(Length{0, false, false}, Length{1, true, false}, Length{256, true, false},
                                           Length{257, false, false}, Length{32767, false, false},
                                           Length{32768, false, true}));

// я is code 255 in Windows-1251, the last list of the block, and has its
// glyph like every other letter: a name that ends in it is printed whole,
// its pen moved past it.
TEST_F(TextPrinting, TheLetterYaIsDrawnAndMovesThePen) {
  const float ya = print(QStringLiteral("я"));
  EXPECT_GT(ya, 0.3F);
  const float before = print(QStringLiteral("Иль"));
  EXPECT_FLOAT_EQ(print(QStringLiteral("Илья")), before + ya);

  // "Илья" draws the pixels of "Иль" and of я; nearly all of я lies past
  // the pen of "Иль" (its diagonal leg reaches back a little).
  const int pen = inkOrigin + static_cast<int>(std::lround(before * inkPixelsPerEm));
  const std::vector<int> name = inkPerColumn(QStringLiteral("Илья"));
  const std::vector<int> start = inkPerColumn(QStringLiteral("Иль"));
  const std::vector<int> letter = inkPerColumn(QStringLiteral("я"));
  const auto sum = [](auto from, auto to) { return std::accumulate(from, to, 0); };
  const int letterInk = sum(letter.begin(), letter.end());
  EXPECT_GT(letterInk, 1000);
  EXPECT_NEAR(sum(name.begin(), name.end()) - sum(start.begin(), start.end()), letterInk, letterInk / 50);
  EXPECT_GT(sum(name.begin() + pen, name.end()), letterInk * 9 / 10);
}

// Russian letters select the lists of their Windows-1251 codes; a
// character that code page lacks prints as its best fit or '?'.
TEST_F(TextPrinting, CharactersSelectTheListsOfTheirCodes) {
  const float zhe = print(QStringLiteral("Ж"));
  EXPECT_GT(zhe, 0.0F);
  EXPECT_FLOAT_EQ(print(QStringLiteral("é")), print(QStringLiteral("e")));
  EXPECT_FLOAT_EQ(print(QStringLiteral("中")), print(QStringLiteral("?")));
  EXPECT_TRUE(shown_.isEmpty());
}

TEST_F(TextPrinting, KeepsTheCallersListBase) {
  glListBase(77);
  print(QStringLiteral("AB"));
  GLint base = 0;
  glGetIntegerv(GL_LIST_BASE, &base);
  EXPECT_EQ(base, 77);
}

// Lists 1 to 4 lie over the glyphs of codes 0 to 3 (scene/font_class.h):
// a name holding those control codes calls the header, backdrop, overlay
// and sphere lists from inside the text. None of them prints a control
// code, so nothing recurses; the overlay's translation and the header's
// own push and pop stay inside the print, and every stack is as it was.
TEST_F(TextPrinting, ControlCodesCallTheScenesListsWithoutRecursionOrLeftovers) {
  ASSERT_EQ(SceneProbe::fontBase(scene_), 1);
  const QString codes[] = {QString(QChar(0)), QStringLiteral("\x01"), QStringLiteral("\x02"),
                           QStringLiteral("\x03"), QStringLiteral("A\x03\x02\x01") + QChar(0) + QStringLiteral("B")};
  glListBase(77);
  for (const QString& text : codes) {
    SCOPED_TRACE(text.toStdString());
    glPushMatrix();
    print(text);
    glPopMatrix();
    GLint depth[3] = {-1, -1, -1};
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth[0]);
    glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &depth[1]);
    glGetIntegerv(GL_LIST_BASE, &depth[2]);
    EXPECT_EQ(depth[0], 1);
    EXPECT_EQ(depth[1], 0);
    EXPECT_EQ(depth[2], 77);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  }
  EXPECT_TRUE(shown_.isEmpty());
}

// What a text leaves behind it: the pen, and the current normal, which the
// first frame's lit header lines take.
struct TextTrail {
  std::vector<FedTriangle> triangles;
  float pen = 0.0F;
  std::array<GLfloat, 3> normal{};
};

bool hasNoArea(const FedTriangle& t) {
  const auto same = [](const FedVertex& a, const FedVertex& b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
  return same(t[0], t[1]) || same(t[1], t[2]) || same(t[0], t[2]);
}

// A text goes to GL as one draw of its glyphs' solids. It gives the
// triangles its glyph lists give, one by one, in their order and winding,
// less those with no area that join a list's strip (they draw nothing),
// and leaves the pen and the normal as the lists leave them; a control
// code in it still calls its scene list between the glyphs. Positions agree
// to float rounding: a glyph is moved by the sum of the advances before
// it, not by one translation of the matrix after another.
TEST_F(TextPrinting, ATextDrawsAsItsGlyphListsDraw) {
  const QString texts[] = {QStringLiteral("Version:"), QStringLiteral("Программа: Илья"), QStringLiteral("A  B"),
                           QStringLiteral("A\x02") + QStringLiteral("B")};
  const auto trailOf = [this](const QString& text) {
    TextTrail trail;
    trail.triangles = trianglesOf(text);
    glNormal3f(0.0F, 0.0F, 1.0F);
    trail.pen = print(text);
    glGetFloatv(GL_CURRENT_NORMAL, trail.normal.data());
    return trail;
  };
  std::vector<TextTrail> drawn;
  for (const QString& text : texts) drawn.push_back(trailOf(text));
  // Without its kept solids the scene calls the lists.
  platform::forgetOutlineGlyphs(static_cast<GLuint>(SceneProbe::fontBase(scene_)));
  for (std::size_t k = 0; k < std::size(texts); ++k) {
    SCOPED_TRACE(texts[k].toStdString());
    TextTrail listed = trailOf(texts[k]);
    std::erase_if(listed.triangles, hasNoArea);
    EXPECT_FLOAT_EQ(drawn[k].pen, listed.pen);
    EXPECT_EQ(drawn[k].normal, listed.normal);
    ASSERT_EQ(drawn[k].triangles.size(), listed.triangles.size());
    ASSERT_GT(listed.triangles.size(), 50U);
    for (std::size_t t = 0; t < listed.triangles.size(); ++t) {
      for (std::size_t v = 0; v < 3; ++v) {
        const FedVertex &a = drawn[k].triangles[t][v], &b = listed.triangles[t][v];
        ASSERT_NEAR(a.x, b.x, 1e-3) << "triangle " << t;
        ASSERT_NEAR(a.y, b.y, 1e-3) << "triangle " << t;
        ASSERT_NEAR(a.z, b.z, 1e-5) << "triangle " << t;
        ASSERT_NEAR(a.nx, b.nx, 1e-5) << "triangle " << t;
        ASSERT_NEAR(a.ny, b.ny, 1e-5) << "triangle " << t;
      }
    }
  }
}

// The picture of a text drawn as the credits column draws it from the
// second frame on: in perspective, unlit, blended, depth-tested, from
// x = -9 at z = -15, optionally in a scissor band.
struct ColumnShot {
  const char* name;
  float lineY;
  bool band;
};

std::vector<GLubyte> shootColumnText(const std::function<void()>& printText, const ColumnShot& shot) {
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(45.0, static_cast<double>(viewport[2]) / viewport[3], 0.1, 100.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslatef(-9.0F, shot.lineY, -15.0F);
  glClearColor(0.1F, 0.2F, 0.3F, 1.0F);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_LIGHTING);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4d(0.64, 0.78, 0.93, 0.7);
  if (shot.band) {
    glScissor(1, 60, 300, 155);
    glEnable(GL_SCISSOR_TEST);
  }
  printText();
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  std::vector<GLubyte> pixels(4 * static_cast<std::size_t>(viewport[2]) * static_cast<std::size_t>(viewport[3]));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, viewport[2], viewport[3], GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

// A glyph that lands wholly beside the picture or the scissor band is left
// out of the draw (a credit line runs past the picture's right edge), and
// the picture is the very one the lists draw: lines half in the band,
// past its right end and past the picture's.
TEST_F(TextPrinting, GlyphsBesideThePictureAreLeftOutWithThePictureUnchanged) {
  const QString text = QStringLiteral("Programming: Dunsel(Рамеи Кутовран) and a long tail of credits");
  const ColumnShot shots[] = {{"past the right edge", 0.0F, false},
                              {"half above the band", 0.7F, true},
                              {"half below the band", -2.3F, true}};
  const auto print = [this, &text] { SceneProbe::glPrint(scene_, text); };
  std::vector<std::vector<GLubyte>> drawn;
  for (const ColumnShot& shot : shots) drawn.push_back(shootColumnText(print, shot));
  platform::forgetOutlineGlyphs(static_cast<GLuint>(SceneProbe::fontBase(scene_)));
  for (std::size_t k = 0; k < std::size(shots); ++k) {
    SCOPED_TRACE(shots[k].name);
    const std::vector<GLubyte> listed = shootColumnText(print, shots[k]);
    EXPECT_FALSE(listed == shootColumnText([] {}, shots[k])) << "nothing of the text is in the picture";
    EXPECT_TRUE(drawn[k] == listed);
  }
}

// A text that crosses the far plane is clipped there, and the fragments
// cut off at it are stored at depth 1.0, the cleared picture's. The fast
// path says where fragments so deep may lie (platform/text/depth_one_area.h);
// GL's own depth test is the ground truth: against a depth cleared to half
// the margin below 1.0, GL_GREATER lets through only the fragments deeper
// than that, and every one must lie inside the box the text gave, none
// where it gave none. The name as the frame turns it, under the scene's
// projection (far plane at 20).
struct FarPlaneShot {
  const char* name;
  float z;
  float angle;
  bool crosses;
};

TEST_F(TextPrinting, ATextSaysWhereItMayLieAtDepthOne) {
  const FarPlaneShot shots[] = {{"facing, well in front", -12.0F, 0.0F, false},
                                {"receding, its far end across the plane", -19.3F, 10.0F, true},
                                {"turned away, across the plane", -14.0F, 70.0F, true},
                                {"wholly past the plane", -21.0F, 0.0F, false}};
  const QByteArray text = "Marrow(Tavin) :)";
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(45.0, static_cast<double>(viewport[2]) / viewport[3], 0.1, 20.0);
  glMatrixMode(GL_MODELVIEW);
  glDisable(GL_LIGHTING);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_GREATER);
  glClearColor(0.0F, 0.0F, 0.0F, 1.0F);
  glClearDepth(1.0 - platform::VisibleArea::kDepthOneMargin / 2.0);
  glColor3f(1.0F, 1.0F, 1.0F);
  const auto fontBase = static_cast<GLuint>(SceneProbe::fontBase(scene_));
  for (const FarPlaneShot& shot : shots) {
    SCOPED_TRACE(shot.name);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glTranslatef(-2.0F, 0.0F, shot.z);
    glRotatef(shot.angle, 0.0F, 1.0F, 0.0F);
    const platform::OutlineDraw draw = platform::drawOutlineGlyphs(
        fontBase, reinterpret_cast<const std::uint8_t*>(text.constData()), static_cast<int>(text.size()));
    ASSERT_TRUE(draw.drawn);
    ASSERT_FALSE(draw.depthOne.isAnywhere());
    std::vector<GLubyte> red(static_cast<std::size_t>(viewport[2]) * static_cast<std::size_t>(viewport[3]));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, viewport[2], viewport[3], GL_RED, GL_UNSIGNED_BYTE, red.data());
    const platform::WindowBox box = draw.depthOne.box();
    int deep = 0, outside = 0;
    for (std::size_t k = 0; k < red.size(); ++k) {
      if (red[k] == 0) continue;
      ++deep;
      const int x = static_cast<int>(k % static_cast<std::size_t>(viewport[2]));
      const int y = static_cast<int>(k / static_cast<std::size_t>(viewport[2]));
      const bool inside = !draw.depthOne.isNowhere() && x >= box[0] && x < box[0] + box[2] && y >= box[1] &&
                          y < box[1] + box[3];
      outside += !inside;
    }
    EXPECT_EQ(outside, 0) << "of " << deep << " pixels this deep";
    EXPECT_EQ(deep > 0, shot.crosses);
    EXPECT_EQ(draw.depthOne.isNowhere(), !shot.crosses);
  }
  glDepthFunc(GL_LEQUAL);
  glClearDepth(1.0);
}

// The frame's texts are drawn with a texture bound and a single texture
// coordinate current; such a text is drawn untextured in the colour the
// texel blend there gives (platform/text/uniform_texel.h). Its picture is the
// textured one, to the filter's rounding, for each filter and wrap, and
// texturing is on again after it.
struct TexelCase {
  const char* name;
  GLint filter;
  GLint wrap;
  GLfloat s, t;
};

TEST_F(TextPrinting, ATextOnOneTexelLooksAsDrawnTextured) {
  // Four by four texels of unlike colours, so that every blend shows.
  std::vector<GLubyte> texels(4 * 4 * 3);
  for (std::size_t k = 0; k < texels.size(); ++k) texels[k] = static_cast<GLubyte>((k * 53 + 17) % 256);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, 3, 4, 4, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
  const TexelCase cases[] = {{"linear, repeated, at the flag's last corner", GL_LINEAR, GL_REPEAT, 1.0F, 43.0F / 44.0F},
                             {"linear, repeated, between texels", GL_LINEAR, GL_REPEAT, 0.37F, 0.61F},
                             {"linear, clamped at the edge", GL_LINEAR, GL_CLAMP_TO_EDGE, 0.97F, -0.3F},
                             {"nearest, repeated, below zero", GL_NEAREST, GL_REPEAT, -0.2F, 0.55F}};
  const auto print = [this] { SceneProbe::glPrint(scene_, QStringLiteral("Gratitude: Wег")); };
  const auto shoot = [&print](const TexelCase& c) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, c.filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, c.filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, c.wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, c.wrap);
    glEnable(GL_TEXTURE_2D);
    glTexCoord2f(c.s, c.t);
    std::vector<GLubyte> pixels = shootColumnText(print, {c.name, 0.0F, false});
    GLboolean stillOn = GL_FALSE;
    glGetBooleanv(GL_TEXTURE_2D, &stillOn);
    EXPECT_TRUE(stillOn) << "texturing is left off";
    glDisable(GL_TEXTURE_2D);
    return pixels;
  };
  std::vector<std::vector<GLubyte>> drawn;
  for (const TexelCase& c : cases) drawn.push_back(shoot(c));
  platform::forgetOutlineGlyphs(static_cast<GLuint>(SceneProbe::fontBase(scene_)));
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    SCOPED_TRACE(cases[k].name);
    const std::vector<GLubyte> textured = shoot(cases[k]);
    int worst = 0;
    for (std::size_t p = 0; p < textured.size(); ++p) worst = std::max(worst, std::abs(drawn[k][p] - textured[p]));
    // The software renderer weighs the texels in steps of 1/256, the short
    // way exactly: a channel may differ by a step or two of 255.
    EXPECT_LE(worst, 2);
    EXPECT_FALSE(textured == shootColumnText([] {}, {cases[k].name, 0.0F, false}));
  }
  glDeleteTextures(1, &texture);
}

// The header list is compiled this way: the text is drawn when the list
// runs, not while it is made.
TEST_F(TextPrinting, WhileAListCompilesDrawsNothingUntilItRuns) {
  glListBase(77);
  const GLuint list = glGenLists(1);
  std::vector<GLfloat> feedback(1 << 20);
  glFeedbackBuffer(static_cast<GLsizei>(feedback.size()), GL_3D, feedback.data());
  glRenderMode(GL_FEEDBACK);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glNewList(list, GL_COMPILE);
  SceneProbe::glPrint(scene_, QStringLiteral("Version:"));
  glEndList();
  EXPECT_EQ(glRenderMode(GL_RENDER), 0) << "drawn while compiling";
  GLfloat matrix[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, matrix);
  EXPECT_EQ(matrix[12], 0.0F);

  const float pen = print(QStringLiteral("Version:"));
  glLoadIdentity();
  glCallList(list);
  glGetFloatv(GL_MODELVIEW_MATRIX, matrix);
  EXPECT_FLOAT_EQ(matrix[12], pen);
  EXPECT_FALSE(feedTriangles(list).empty());
  GLint base = 0;
  glGetIntegerv(GL_LIST_BASE, &base);
  EXPECT_EQ(base, 77);
  glDeleteLists(list, 1);
}

// The frame prints its strings on every tick: a string that cannot be
// printed is reported once per showing, each distinct string on its own.
TEST_F(TextPrinting, ReportsAFailingStringOncePerShowing) {
  const QString tooLong(32768, QLatin1Char('a'));
  const QString alsoTooLong(40000, QLatin1Char('b'));
  for (int frame = 0; frame < 3; ++frame) print(tooLong);
  EXPECT_EQ(shown_, QStringList{kErrorText});
  print(alsoTooLong);
  EXPECT_EQ(shown_.size(), 2);

  scene_.Initialize();  // the next showing
  shown_.clear();
  print(tooLong);
  print(tooLong);
  EXPECT_EQ(shown_, QStringList{kErrorText});
}

struct Family {
  win::DWORD platformId;
  win::BYTE charset;
};

class FontRequest : public ::testing::TestWithParam<Family> {};

// The font is asked for with the Russian character set on the Windows 95
// family and the default one elsewhere, with the other arguments fixed.
TEST_P(FontRequest, CharsetFollowsTheSystemFamily) {
  win::reportPlatformId(GetParam().platformId);
  OffscreenGl gl;
  TestAbout about;
  fontClass scene{about};
  scene.Initialize();
  win::reportPlatformId(0xFFFFFFFF);

  const win::DeviceContext* dc = win::findDeviceContext(FontModule::hDC);
  ASSERT_NE(dc, nullptr);
  win::LOGFONTA font{};
  ASSERT_EQ(win::GetObjectA(dc->selectedObject, sizeof font, &font), static_cast<int>(sizeof font));
  EXPECT_EQ(font.lfCharSet, GetParam().charset);
  EXPECT_EQ(font.lfHeight, -24);
  EXPECT_EQ(font.lfWidth, 0);
  EXPECT_EQ(font.lfWeight, win::FW_BOLD);
  EXPECT_EQ(font.lfItalic, 0);
  EXPECT_EQ(font.lfOutPrecision, win::OUT_TT_PRECIS);
  EXPECT_EQ(font.lfClipPrecision, win::CLIP_DEFAULT_PRECIS);
  EXPECT_EQ(font.lfQuality, win::ANTIALIASED_QUALITY);
  EXPECT_STREQ(font.lfFaceName, "Arial");
  // Either way the Cyrillic glyphs are there.
  EXPECT_EQ(glIsList(static_cast<GLuint>(SceneProbe::fontBase(scene)) + 0xC6), GL_TRUE);
}

INSTANTIATE_TEST_SUITE_P(Families, FontRequest,
                         ::testing::Values(Family{win::VER_PLATFORM_WIN32s, win::DEFAULT_CHARSET},
                                           Family{win::VER_PLATFORM_WIN32_WINDOWS, win::RUSSIAN_CHARSET},
                                           Family{win::VER_PLATFORM_WIN32_NT, win::DEFAULT_CHARSET}));

}  // namespace
