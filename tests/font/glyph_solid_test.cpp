// The glyph lists as solids: a front face at z = 0 facing +z, a back face
// at z = -0.2 facing -z, side walls between them facing outwards, smooth
// along curves and split at corners, and the advance at the end.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numeric>
#include <utility>

#include "glyph_lists.h"

namespace {

constexpr float kDepth = 0.2F;
constexpr float kTolerance = 1e-4F;

bool near(float a, float b, float tolerance = kTolerance) { return std::fabs(a - b) <= tolerance; }

float area(const FedTriangle& t) {
  return 0.5F * ((t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[2].x - t[0].x) * (t[1].y - t[0].y));
}

bool spansNothing(const FedTriangle& t) {
  const float ax = t[1].x - t[0].x, ay = t[1].y - t[0].y, az = t[1].z - t[0].z;
  const float bx = t[2].x - t[0].x, by = t[2].y - t[0].y, bz = t[2].z - t[0].z;
  return std::hypot(ay * bz - az * by, az * bx - ax * bz, ax * by - ay * bx) < 1e-7F;
}

bool inside(const FedTriangle& t, float x, float y) {
  const auto side = [&](const FedVertex& a, const FedVertex& b) { return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x); };
  const float d0 = side(t[0], t[1]), d1 = side(t[1], t[2]), d2 = side(t[2], t[0]);
  return (d0 >= 0 && d1 >= 0 && d2 >= 0) || (d0 <= 0 && d1 <= 0 && d2 <= 0);
}

struct Solid {
  std::vector<FedTriangle> front, back, walls;

  explicit Solid(const std::vector<FedTriangle>& triangles) {
    for (const FedTriangle& t : triangles) {
      if (spansNothing(t)) continue;  // the strip's joints: they draw nothing
      const bool atFront = near(t[0].z, 0) && near(t[1].z, 0) && near(t[2].z, 0);
      const bool atBack = near(t[0].z, -kDepth) && near(t[1].z, -kDepth) && near(t[2].z, -kDepth);
      (atFront ? front : atBack ? back : walls).push_back(t);
    }
  }

  bool filled(float x, float y) const {
    for (const FedTriangle& t : front) {
      if (inside(t, x, y)) return true;
    }
    return false;
  }
};

float areaOf(const std::vector<FedTriangle>& triangles) {
  return std::accumulate(triangles.begin(), triangles.end(), 0.0F,
                         [](float sum, const FedTriangle& t) { return sum + std::fabs(area(t)); });
}

class GlyphSolid : public ::testing::Test {
 protected:
  GlyphLists lists_;
};

TEST_F(GlyphSolid, FacesLieAtTheirDepthsWithTheirNormals) {
  for (const int code : GlyphLists::printableCodes()) {
    const Solid solid(feedTriangles(lists_.list(code)));
    SCOPED_TRACE(GlyphLists::describe(code));
    int wrong = 0;
    for (const FedTriangle& t : solid.front) {
      for (const FedVertex& v : t) wrong += near(v.nx, 0) && near(v.ny, 0) && near(v.nz, 1) ? 0 : 1;
    }
    for (const FedTriangle& t : solid.back) {
      for (const FedVertex& v : t) wrong += near(v.nx, 0) && near(v.ny, 0) && near(v.nz, -1) ? 0 : 1;
    }
    EXPECT_NEAR(areaOf(solid.front), areaOf(solid.back), 1e-5F) << "the back face covers what the front does";
    for (const FedTriangle& t : solid.walls) {
      for (const FedVertex& v : t) {
        wrong += near(v.z, 0) || near(v.z, -kDepth) ? 0 : 1;
        wrong += near(v.nz, 0) && near(std::hypot(v.nx, v.ny), 1.0F, 1e-3F) ? 0 : 1;
      }
    }
    EXPECT_EQ(wrong, 0) << "vertices off their face or with the wrong normal";
  }
}

// Seen from the front with back faces culled, GL keeps the front face and
// drops the back one; culling front faces keeps the back one.
TEST_F(GlyphSolid, FacesFaceAwayFromEachOther) {
  for (const int code : GlyphLists::printableCodes()) {
    const Solid solid(feedTriangles(lists_.list(code)));
    if (solid.front.empty()) continue;
    SCOPED_TRACE(GlyphLists::describe(code));
    const Solid backCulled(feedTriangles(lists_.list(code), GL_BACK));
    const Solid frontCulled(feedTriangles(lists_.list(code), GL_FRONT));
    // The tessellator's slivers may go either way; they have no area.
    EXPECT_NEAR(areaOf(backCulled.front), areaOf(solid.front), 1e-5F);
    EXPECT_NEAR(areaOf(backCulled.back), 0.0F, 1e-5F);
    EXPECT_NEAR(areaOf(frontCulled.back), areaOf(solid.back), 1e-5F);
    EXPECT_NEAR(areaOf(frontCulled.front), 0.0F, 1e-5F);
  }
}

// Each wall stands on an edge of the outline, and the front-face triangle
// on that edge lies on the side its normal points away from.
TEST_F(GlyphSolid, WallsFaceOutwards) {
  constexpr float kSame = 1e-5F;  // positions come back through the tilt
  const auto same = [](const FedVertex& a, const FedVertex& b) { return near(a.x, b.x, kSame) && near(a.y, b.y, kSame); };
  for (const int code : GlyphLists::printableCodes()) {
    const Solid solid(feedTriangles(lists_.list(code)));
    if (solid.front.empty()) continue;
    SCOPED_TRACE(GlyphLists::describe(code));
    EXPECT_FALSE(solid.walls.empty());
    int inward = 0, unmatched = 0;
    for (const FedTriangle& wall : solid.walls) {
      // The edge: the two corners of the wall farthest apart on the face.
      std::size_t from = 0, to = 1;
      float longest = -1;
      for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = i + 1; j < 3; ++j) {
          const float d = std::hypot(wall[i].x - wall[j].x, wall[i].y - wall[j].y);
          if (d > longest) longest = d, from = i, to = j;
        }
      }
      const FedVertex& a = wall[from];
      const FedVertex& b = wall[to];
      // The edge's perpendicular on the side its lit normals point to (they
      // lean where the outline curves on, so the perpendicular is what
      // tells the sides apart).
      float nx = a.y - b.y, ny = b.x - a.x;
      const float length = std::hypot(nx, ny);
      nx /= length, ny /= length;
      const float lean = nx * (a.nx + b.nx) + ny * (a.ny + b.ny);
      if (lean < 0) nx = -nx, ny = -ny;
      EXPECT_GT(std::fabs(lean), 1.0F) << "wall normals far from the wall's own";
      // The front triangles on that edge (not the tessellator's slivers)
      // lie on the inner side; where contours overlap, an edge inside the
      // other contour has triangles on both sides and its wall is hidden.
      bool onInnerSide = false, onOuterSide = false;
      for (const FedTriangle& t : solid.front) {
        for (std::size_t i = 0; i < 3; ++i) {
          const FedVertex& c = t[i];
          const FedVertex& d = t[(i + 1) % 3];
          if (!((same(c, a) && same(d, b)) || (same(c, b) && same(d, a)))) continue;
          const FedVertex& opposite = t[(i + 2) % 3];
          const float away = (opposite.x - a.x) * nx + (opposite.y - a.y) * ny;
          if (std::fabs(away) < kSame) continue;  // in line with the edge
          (away < 0 ? onInnerSide : onOuterSide) = true;
        }
      }
      if (!onInnerSide && !onOuterSide) {
        ++unmatched;
      } else if (onOuterSide && !onInnerSide) {
        ++inward;
      }
    }
    EXPECT_EQ(inward, 0) << "walls whose normal points into the glyph, of " << solid.walls.size();
    // Where points of an outline lie in line, only slivers may stand on an
    // edge; most walls must still be checked.
    EXPECT_LE(unmatched, static_cast<int>(solid.walls.size() / 4)) << "walls on no edge of the face";
  }
}

// The largest angle between normals given to one point of the walls' edge.
float largestTurnAtAPoint(const std::vector<FedTriangle>& walls) {
  std::map<std::pair<long, long>, std::vector<std::pair<float, float>>> normalsAt;
  for (const FedTriangle& t : walls) {
    for (const FedVertex& v : t) {
      const auto key = std::make_pair(std::lround(v.x * 1e5F), std::lround(v.y * 1e5F));
      normalsAt[key].emplace_back(v.nx, v.ny);
    }
  }
  float largest = 0;
  for (const auto& [point, normals] : normalsAt) {
    for (const auto& a : normals) {
      for (const auto& b : normals) {
        const float cosine = std::clamp(a.first * b.first + a.second * b.second, -1.0F, 1.0F);
        largest = std::max(largest, std::acos(cosine) * 180.0F / 3.14159265F);
      }
    }
  }
  return largest;
}

struct Shading {
  char letter;
  float minTurn;  // degrees
  float maxTurn;
};

class WallShading : public GlyphSolid, public ::testing::WithParamInterface<Shading> {};

TEST_P(WallShading, SmoothAlongCurvesSplitAtCorners) {
  const Shading shading = GetParam();
  const Solid solid(feedTriangles(lists_.list(shading.letter)));
  const float turn = largestTurnAtAPoint(solid.walls);
  EXPECT_GE(turn, shading.minTurn) << shading.letter;
  EXPECT_LE(turn, shading.maxTurn) << shading.letter;
}

// "O" is all curves: one normal per point. "I" is a box: at each corner the
// two walls keep their own normals, a right angle apart.
INSTANTIATE_TEST_SUITE_P(Letters, WallShading,
                         ::testing::Values(Shading{'O', 0.0F, 0.5F}, Shading{'o', 0.0F, 0.5F},
                                           Shading{'I', 89.9F, 90.1F}));

TEST_F(GlyphSolid, EachListEndsByAdvancingThePen) {
  for (const int code : {int{'A'}, int{'W'}, int{' '}, 0xC6}) {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glCallList(lists_.list(code));
    GLfloat matrix[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, matrix);
    FT_Load_Glyph(lists_.face(), lists_.glyphIndex(code), FT_LOAD_NO_SCALE);
    const float advance = static_cast<float>(lists_.face()->glyph->metrics.horiAdvance) /
                          static_cast<float>(lists_.face()->units_per_EM);
    EXPECT_NEAR(matrix[12], advance, 1e-6F) << GlyphLists::describe(code);
    EXPECT_EQ(matrix[13], 0.0F);
    EXPECT_NEAR(lists_.metrics(code).gmfCellIncX, advance, 1e-6F);
  }
}

}  // namespace
