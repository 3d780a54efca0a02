// The solid of one glyph: the face tessellated once by GLU (nonzero
// winding) into triangles, drawn as the front at z = 0 and, reversed, as the
// back at z = -depth; side walls between them with outward normals, shaded
// smooth across the outline's points except at its corners.
//
// The whole solid is one triangle strip with no state change inside: each
// draw call and each state change costs the software renderer far more per
// glyph than the vertices do, and the text is most of every frame. A strip
// also gives GL's list compiler, which handles every vertex it is given,
// less than half the vertices of separate triangles (see triangle_strip.h); the
// tessellation runs beside the compile (see glyph_preparation.h).
#pragma once

#include <GL/gl.h>
#include <GL/glu.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "glyphs/glyph_outline.h"

namespace glyphs {

class GlyphMesh {
 public:
  GlyphMesh();
  ~GlyphMesh();
  GlyphMesh(const GlyphMesh&) = delete;
  GlyphMesh& operator=(const GlyphMesh&) = delete;

  // Builds the solid of `outline` (design units) scaled by `scale` (em per
  // design unit). False when the tessellator refused the outline; the mesh
  // is then empty.
  bool build(const FlatOutline& outline, double scale, float depth);

  // The solid as one GL_TRIANGLE_STRIP primitive, every triangle
  // counter-clockwise seen from outside: the front, the back (normal -z),
  // then the walls, with triangles of no area between pieces that share no
  // edge. Sets the current normal and nothing else.
  void drawSolid() const;

  struct SolidVertex {
    GLfloat x, y, z;
    GLfloat normalX, normalY, normalZ;
  };
  // The solid for drawing from arrays: its vertices, and the triangles of
  // drawSolid's strip as vertex numbers, three a triangle, in the strip's
  // order and winding, without the triangles of no area that join the
  // strip's pieces (they draw nothing). Made with the strip, in build(),
  // so that a caller compiling lists while workers build (see
  // glyph_preparation.h) finds them ready.
  const std::vector<SolidVertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& triangles() const { return triangles_; }
  // The lowest and the highest x, y and z of the vertices, made in build()
  // as the triangles are; all zero for an empty solid.
  struct Box {
    std::array<GLfloat, 3> low{};
    std::array<GLfloat, 3> high{};
  };
  const Box& box() const { return box_; }
  // Hands the vertices and the triangles over without a copy, for a
  // caller that keeps them once it has drawn the solid: the mesh is left
  // empty, and draws nothing after.
  struct SolidArrays {
    std::vector<SolidVertex> vertices;
    std::vector<std::uint32_t> triangles;
  };
  SolidArrays takeArrays();
  // The normal drawSolid leaves current; null for an empty solid.
  const SolidVertex* lastStripVertex() const { return strip_.empty() ? nullptr : &vertices_[strip_.back()]; }

 private:
  // A point of the walls: its back and its front vertex, sharing one
  // normal.
  struct WallPair {
    GLfloat normalX, normalY;
    GLfloat x, y;
  };

  static void GLAPIENTRY onBegin(GLenum mode, void* mesh);
  static void GLAPIENTRY onVertex(void* vertex, void* mesh);
  static void GLAPIENTRY onCombine(GLdouble coords[3], void* neighbours[4], GLfloat weights[4], void** vertex,
                                   void* mesh);
  static void GLAPIENTRY onError(GLenum error, void* mesh);

  bool tessellateFace(const FlatOutline& outline);
  void buildWalls(const FlatOutline& outline);
  void addPair(std::size_t point, const GLfloat normal[2]);
  void buildStrip();
  void addWallTriangles(std::vector<std::uint32_t>& triangles) const;
  void listStripTriangles();
  void findBox();

  GLUtesselator* tessellator_;
  double scale_ = 1.0;
  GLfloat depth_ = 0.0F;
  bool tessellationFailed_ = false;
  GLenum primitiveMode_ = GL_TRIANGLES;  // of the tessellator's primitive under way
  std::size_t primitiveVertices_ = 0;
  std::uint32_t primitiveFirst_[2] = {};  // fan: centre and last; strip: last two
  std::vector<GLfloat> xy_;               // em coordinates; outline points, then combined ones
  std::vector<std::uint32_t> faceIndices_;  // front-face triangles, counter-clockwise seen from +z
  std::vector<WallPair> wallPairs_;       // around each contour, contour after contour
  std::vector<std::size_t> wallEnds_;     // one past each contour's last pair
  std::vector<GLfloat> edgeNormals_;      // scratch: one outward normal per edge of a contour
  std::vector<SolidVertex> vertices_;     // front points, back points, then the walls' pairs
  std::vector<std::uint32_t> strip_;      // the solid, as vertices_ numbers
  std::vector<std::uint32_t> triangles_;  // strip_'s triangles of some area, three numbers each
  Box box_;
};

}  // namespace glyphs
