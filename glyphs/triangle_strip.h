// Triangles as one triangle strip.
//
// GL's list compiler handles each vertex it is given, and a list of
// separate triangles gives it three a triangle. In a strip, a triangle that
// shares an edge with the one before it costs one vertex. Where the next
// triangle shares no edge, the strip goes on through triangles without area
// (a vertex given twice), which draw nothing, and the whole set stays one
// primitive: one draw, however many pieces.
//
// Triangles are given as three vertex numbers each, counter-clockwise as
// seen from their front; drawn as GL_TRIANGLE_STRIP, the strip gives every
// one of them with its winding, plus triangles with a repeated vertex.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace glyphs {

class TriangleStrip {
 public:
  // Adds triangles in the order given: those that follow each other and
  // share an edge (a band of walls) go on in one piece.
  void addInOrder(const std::vector<std::uint32_t>& triangles);
  // Adds the triangles of a mesh whose order does not matter, such as a
  // flat face, walked across from neighbour to neighbour in long pieces.
  // Every edge is shared by at most two triangles that wind the same way.
  void addMesh(const std::vector<std::uint32_t>& triangles);

  const std::vector<std::uint32_t>& vertices() const { return strip_; }

 private:
  using Triangle = std::array<std::uint32_t, 3>;

  bool continues(const Triangle& t, std::uint32_t& third) const;
  std::size_t placeOf(std::uint32_t first) const;
  Triangle inStripOrder(const Triangle& t) const;
  void start(const Triangle& t, bool atEvenPlace);

  std::vector<std::uint32_t> strip_;
};

}  // namespace glyphs
