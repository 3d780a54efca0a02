// Triangles joined into one strip: the strip must draw exactly the
// triangles it was given, each with its winding, and little else.
#include "glyphs/triangle_strip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace {
using Triangle = std::array<std::uint32_t, 3>;

// The same triangle whichever corner it is written from.
Triangle canonical(Triangle t) {
  std::rotate(t.begin(), std::min_element(t.begin(), t.end()), t.end());
  return t;
}

std::vector<Triangle> trianglesOf(const std::vector<std::uint32_t>& flat) {
  std::vector<Triangle> out;
  for (std::size_t k = 0; k + 2 < flat.size(); k += 3) out.push_back(canonical({flat[k], flat[k + 1], flat[k + 2]}));
  return out;
}

// What GL draws from a strip: triangle k is vertices k, k+1, k+2, turned
// the other way when k is odd; those with a repeated vertex draw nothing.
std::vector<Triangle> drawnBy(const std::vector<std::uint32_t>& strip) {
  std::vector<Triangle> drawn;
  for (std::size_t k = 0; k + 2 < strip.size(); ++k) {
    Triangle t = {strip[k], strip[k + 1], strip[k + 2]};
    if (t[0] == t[1] || t[1] == t[2] || t[0] == t[2]) continue;
    if (k % 2 == 1) std::swap(t[0], t[1]);
    drawn.push_back(canonical(t));
  }
  return drawn;
}

std::vector<Triangle> sorted(std::vector<Triangle> triangles) {
  std::sort(triangles.begin(), triangles.end());
  return triangles;
}

// A fan of n triangles about vertex 0, counter-clockwise.
std::vector<std::uint32_t> fan(std::uint32_t n) {
  std::vector<std::uint32_t> out;
  for (std::uint32_t k = 1; k <= n; ++k) out.insert(out.end(), {0, k, k + 1});
  return out;
}

// A grid of w x h squares, two triangles each, counter-clockwise.
std::vector<std::uint32_t> grid(std::uint32_t w, std::uint32_t h) {
  std::vector<std::uint32_t> out;
  for (std::uint32_t y = 0; y < h; ++y) {
    for (std::uint32_t x = 0; x < w; ++x) {
      const std::uint32_t a = y * (w + 1) + x, b = a + 1, c = a + w + 1, d = c + 1;
      out.insert(out.end(), {a, b, d, a, d, c});
    }
  }
  return out;
}

// A band of walls, as a contour's walls are given: two triangles a step.
std::vector<std::uint32_t> band(std::uint32_t steps) {
  std::vector<std::uint32_t> out;
  for (std::uint32_t k = 0; k < steps; ++k) {
    const std::uint32_t pFront = 2 * k, pBack = pFront + 1, qFront = pFront + 2, qBack = pFront + 3;
    out.insert(out.end(), {qBack, pBack, pFront, pFront, qFront, qBack});
  }
  return out;
}

struct Case {
  const char* name;
  std::vector<std::uint32_t> triangles;
  bool mesh;                 // added as a mesh (any order) or in order
  std::size_t mostVertices;  // what the strip may cost
};
}  // namespace

TEST(TriangleStrip, DrawsExactlyTheTrianglesGivenWithTheirWinding) {
  const std::vector<Case> cases = {
      {"one triangle", {4, 5, 6}, true, 3},
      {"two apart", {0, 1, 2, 3, 4, 5}, false, 9},
      {"fan of 7", fan(7), true, 2 * 7 + 3},
      {"grid 5x3", grid(5, 3), true, 30 * 3 / 2 + 12},
      {"row of 8 squares", grid(8, 1), true, 16 + 2},
      // Each square turns the strip the same way as the last: a swap each.
      {"column of 8 squares", grid(1, 8), true, 16 + 2 + 8},
      {"band of 12", band(12), false, 2 * 12 + 2},
  };
  for (const Case& c : cases) {
    glyphs::TriangleStrip strip;
    if (c.mesh) {
      strip.addMesh(c.triangles);
    } else {
      strip.addInOrder(c.triangles);
    }
    EXPECT_EQ(sorted(drawnBy(strip.vertices())), sorted(trianglesOf(c.triangles))) << c.name;
    EXPECT_LE(strip.vertices().size(), c.mostVertices) << c.name;
  }
}

TEST(TriangleStrip, PiecesAddedOneAfterAnotherKeepTheirOrderAndWinding) {
  glyphs::TriangleStrip strip;
  strip.addMesh(grid(3, 2));
  strip.addMesh({100, 101, 102});
  strip.addInOrder(band(4));
  std::vector<std::uint32_t> all = grid(3, 2);
  all.insert(all.end(), {100, 101, 102});
  const std::vector<std::uint32_t> walls = band(4);
  all.insert(all.end(), walls.begin(), walls.end());
  const std::vector<Triangle> drawn = drawnBy(strip.vertices());
  EXPECT_EQ(sorted(drawn), sorted(trianglesOf(all)));
  // In order: the walls come last, as given.
  const std::vector<Triangle> lastDrawn(drawn.end() - 8, drawn.end());
  EXPECT_EQ(lastDrawn, trianglesOf(walls));
}
