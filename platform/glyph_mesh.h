// The solid of one glyph in two primitives: the face tessellated once by
// GLU (nonzero winding) into triangles, used for the front at z = 0 and,
// reversed, for the back at z = -depth; then all side walls as one triangle
// strip, with outward normals, shaded smooth across the outline's points
// except at its corners.
//
// Compiling a list costs per vertex issued: the strip gives the walls two
// vertices per outline point where separate triangles would need six.
#pragma once

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstddef>
#include <vector>

#include "platform/glyph_outline.h"

namespace win {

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

  // Issues the faces as GL_TRIANGLES and the walls as one
  // GL_TRIANGLE_STRIP, each vertex with its normal; nothing for an empty
  // mesh.
  void draw() const;

  // Triangles with an area: both faces and two per wall.
  std::size_t triangleCount() const { return 2 * (faceIndices_.size() / 3) + 2 * wallCount_; }

 private:
  // A point of the walls' strip: its back and its front vertex, sharing
  // one normal.
  struct WallPair {
    GLfloat normalX, normalY;
    GLfloat x, y;
  };

  static void GLAPIENTRY onVertex(void* vertex, void* mesh);
  static void GLAPIENTRY onCombine(GLdouble coords[3], void* neighbours[4], GLfloat weights[4], void** vertex,
                                   void* mesh);
  static void GLAPIENTRY onError(GLenum error, void* mesh);

  bool tessellateFace(const FlatOutline& outline);
  void buildWalls(const FlatOutline& outline);
  void addPair(std::size_t point, const GLfloat normal[2]);

  GLUtesselator* tessellator_;
  double scale_ = 1.0;
  GLfloat depth_ = 0.0F;
  bool tessellationFailed_ = false;
  std::vector<GLfloat> xy_;               // em coordinates; outline points, then combined ones
  std::vector<GLuint> faceIndices_;       // front-face triangles, counter-clockwise seen from +z
  std::vector<WallPair> wallPairs_;       // the walls' strip, contour after contour
  std::vector<std::size_t> wallEnds_;     // one past each contour's last pair
  std::size_t wallCount_ = 0;             // edges walled
  std::vector<GLfloat> edgeNormals_;      // scratch: one outward normal per edge of a contour
};

}  // namespace win
