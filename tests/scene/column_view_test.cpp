// Which credit lines the column leaves undrawn: never one the clipping band
// would show, and the lines well clear of the band; and from which line on
// every later one is below the band.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <algorithm>
#include <vector>

#include "scene/column_view.h"
#include "scene/scene_probe.h"
#include "scene_on_gl.h"

namespace {

// The column's place and band as the frame sets them.
constexpr float kColumnX = -9.0F;
constexpr float kColumnZ = -15.0F;
constexpr GLint kBandX = 1, kBandY = 60, kBandWidth = 640, kBandHeight = 155;

// Whether line `line` of text drawn with the scene's glyph lists lights
// any pixel inside the band: the ground truth mayShow must never deny.
bool lineLightsTheBand(GLuint fontBase, float scrollY, int line, const QByteArray& text) {
  glDisable(GL_SCISSOR_TEST);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glPushMatrix();
  glTranslatef(kColumnX, scrollY - static_cast<float>(line), kColumnZ);
  glListBase(fontBase);
  glCallLists(static_cast<GLsizei>(text.size()), GL_UNSIGNED_BYTE, text.constData());
  glPopMatrix();
  std::vector<GLubyte> pixels(std::size_t{4} * kBandWidth * kBandHeight);
  glReadPixels(kBandX, kBandY, kBandWidth, kBandHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  for (std::size_t k = 0; k < pixels.size(); k += 4) {
    if (pixels[k] != 0 || pixels[k + 1] != 0 || pixels[k + 2] != 0) return true;
  }
  return false;
}

ColumnView viewAt(float scrollY) {
  glPushMatrix();
  glTranslatef(kColumnX, scrollY, kColumnZ);
  const ColumnView view = ColumnView::current();
  glPopMatrix();
  return view;
}

TEST(ColumnView, NeverHidesALineTheBandShowsAndHidesThoseWellClear) {
  SceneOnGl setUp;
  const auto fontBase = static_cast<GLuint>(SceneProbe::fontBase(setUp.scene));
  glDisable(GL_LIGHTING);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glColor3f(1.0F, 1.0F, 1.0F);
  glScissor(kBandX, kBandY, kBandWidth, kBandHeight);
  glEnable(GL_SCISSOR_TEST);
  // Tall and deep letters, at scroll positions a unit apart and between.
  const QByteArray text = "Gratitude: Wjg|[]";
  for (const float scrollY : {-3.0F, 0.35F, 4.8F}) {
    std::vector<bool> shown;
    std::vector<bool> may;
    std::vector<bool> belowFrom;
    const ColumnView view = viewAt(scrollY);
    for (int line = -20; line <= 30; ++line) {
      shown.push_back(lineLightsTheBand(fontBase, scrollY, line, text));
      may.push_back(view.mayShow(line, static_cast<int>(text.size())));
      belowFrom.push_back(view.belowBandFrom(line));
    }
    ASSERT_TRUE(std::count(shown.begin(), shown.end(), true) > 0) << "scroll " << scrollY;
    for (std::size_t k = 0; k < shown.size(); ++k) {
      const int line = static_cast<int>(k) - 20;
      if (shown[k]) {
        EXPECT_TRUE(may[k]) << "line " << line << " at scroll " << scrollY << " shows but would be hidden";
      }
      // Three lines from anything the band shows, a line is left out.
      const std::size_t from = k < 3 ? 0 : k - 3;
      const std::size_t to = std::min(shown.size() - 1, k + 3);
      if (std::none_of(shown.begin() + static_cast<long>(from), shown.begin() + static_cast<long>(to) + 1,
                       [](bool s) { return s; })) {
        EXPECT_FALSE(may[k]) << "line " << line << " at scroll " << scrollY << " is far from the band";
      }
      if (belowFrom[k]) {
        EXPECT_TRUE(std::none_of(shown.begin() + static_cast<long>(k), shown.end(), [](bool s) { return s; }))
            << "a line from " << line << " on shows at scroll " << scrollY;
      }
    }
    // Three lines below the last one shown, every later line is known to be
    // below; above the band, none is.
    const auto lastShown = static_cast<std::size_t>(std::find(shown.rbegin(), shown.rend(), true).base() - shown.begin()) - 1;
    EXPECT_TRUE(belowFrom[lastShown + 3]) << "scroll " << scrollY;
    EXPECT_FALSE(belowFrom[0]) << "scroll " << scrollY;
  }
}

// Lines the view cannot place, at or behind the eye, and a band the
// scissor test does not cut: all drawn.
TEST(ColumnView, DrawsWhatItCannotPlaceAndUsesTheViewportWithoutTheScissor) {
  SceneOnGl setUp;
  glPushMatrix();
  glTranslatef(kColumnX, 0.0F, 5.0F);  // behind the eye
  EXPECT_TRUE(ColumnView::current().mayShow(0, 10));
  glPopMatrix();

  glScissor(kBandX, kBandY, kBandWidth, kBandHeight);
  glEnable(GL_SCISSOR_TEST);
  const int belowTheBandInTheViewport = 6;
  EXPECT_FALSE(viewAt(0.0F).mayShow(belowTheBandInTheViewport, 10));
  glDisable(GL_SCISSOR_TEST);
  EXPECT_TRUE(viewAt(0.0F).mayShow(belowTheBandInTheViewport, 10));
}

}  // namespace
