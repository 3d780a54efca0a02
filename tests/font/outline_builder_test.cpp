// The outline builder's curve flattening and its failures.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <utility>

#include "glyph_lists.h"
#include "glyphs/glyph_mesh.h"
#include "glyphs/glyph_outline.h"
#include "support/outline_deviation.h"

namespace {

class ChordDeviation : public ::testing::TestWithParam<double> {
 protected:
  GlyphLists lists_;
};

// No chord strays from its curve by more than the tolerance, for every
// glyph the font lists are built from; the finest tolerance, one design
// unit, is what the scene asks for.
TEST_P(ChordDeviation, StaysWithinTheTolerance) {
  const double tolerance = GetParam();
  ASSERT_NE(lists_.face(), nullptr);
  glyphs::FlatOutline flat;
  double worst = 0.0;
  int worstCode = 0;
  for (int code = 0; code <= 255; ++code) {
    ASSERT_EQ(FT_Load_Glyph(lists_.face(), lists_.glyphIndex(code), FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING), 0);
    glyphs::flattenOutline(lists_.face()->glyph->outline, tolerance, flat);
    const double deviation = maxChordDeviation(lists_.face()->glyph->outline, flat);
    if (deviation > worst) worst = deviation, worstCode = code;
  }
  EXPECT_LE(worst, tolerance) << GlyphLists::describe(worstCode);
  // Far finer than asked would be wasted triangles.
  EXPECT_GE(worst, tolerance / 2) << GlyphLists::describe(worstCode);
}

INSTANTIATE_TEST_SUITE_P(Tolerances, ChordDeviation, ::testing::Values(1.0, 16.0));

TEST(OutlineBuilder, WithoutASelectedFontBuildsNothingAndSaysWhy) {
  OffscreenGl gl(QSize(16, 16));
  const GLuint base = glGenLists(4);
  ::testing::internal::CaptureStderr();
  const win::BOOL built = win::wglUseFontOutlinesA(gl.hdc(), 65, 4, base, 0.0F, 0.2F, win::WGL_FONT_POLYGONS, nullptr);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(built, win::FALSE);
  // The list would end with the advance: the pen has not moved.
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glCallList(base);
  GLfloat matrix[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, matrix);
  EXPECT_EQ(matrix[12], 0.0F);
  EXPECT_NE(said.find("wglUseFontOutlinesA: no font is selected"), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
  glDeleteLists(base, 4);
}

TEST(OutlineBuilder, SelectObjectHandsBackTheFontSelectedBefore) {
  OffscreenGl gl(QSize(16, 16));
  const win::HFONT first = win::CreateFontA(-24, 0, 0, 0, win::FW_BOLD, 0, 0, 0, win::DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
  const win::HFONT second = win::CreateFontA(-12, 0, 0, 0, win::FW_NORMAL, 0, 0, 0, win::DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
  EXPECT_EQ(win::SelectObject(gl.hdc(), first), 0U);
  EXPECT_EQ(win::SelectObject(gl.hdc(), second), first);
  // Unknown handles change nothing.
  EXPECT_EQ(win::SelectObject(gl.hdc(), 0xDEAD), 0U);
  EXPECT_EQ(win::SelectObject(0xDEAD, first), 0U);
  EXPECT_EQ(win::SelectObject(gl.hdc(), first), second);
}

}  // namespace

namespace {

// Two squares of the same turning that overlap, as strokes of a glyph may:
// under the nonzero rule the overlap is filled once, not cut out.
TEST(GlyphMeshWinding, OverlappingContoursFillTheirUnion) {
  OffscreenGl gl(QSize(16, 16));
  glyphs::FlatOutline outline;
  const auto square = [&outline](double x, double y) {
    // Clockwise, the fill on the right, as TrueType turns outer contours.
    for (const auto& [px, py] : {std::pair{x, y}, {x, y + 2}, {x + 2, y + 2}, {x + 2, y}}) {
      outline.points.push_back({px, py, true});
    }
    outline.contourEnds.push_back(outline.points.size());
  };
  square(0, 0);
  square(1, 1);
  glyphs::GlyphMesh mesh;
  ASSERT_TRUE(mesh.build(outline, 0.25, 0.2F));  // within the view of feedTriangles
  const GLuint list = glGenLists(1);
  glNewList(list, GL_COMPILE);
  mesh.drawSolid();
  glEndList();
  float front = 0;
  for (const FedTriangle& t : feedTriangles(list)) {
    if (t[0].z > -0.1F && t[1].z > -0.1F && t[2].z > -0.1F) {
      front += 0.5F * std::fabs((t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[2].x - t[0].x) * (t[1].y - t[0].y));
    }
  }
  EXPECT_NEAR(front, 7.0F / 16, 1e-4F);  // 4 + 4 - the shared 1, scaled
  glDeleteLists(list, 1);
}

}  // namespace
