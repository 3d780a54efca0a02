// The solid of one glyph as one batch of triangles: the face tessellated
// once by GLU (nonzero winding), used for the front at z = 0 and, reversed,
// for the back at z = -depth; side walls between them with outward normals,
// shaded smooth across the outline's points except at its corners.
//
// One primitive per list is what replays fastest; compiling costs per
// vertex issued, so nothing is issued twice that need not be.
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

  // Issues the triangles between one glBegin(GL_TRIANGLES) and glEnd, with
  // their normals; nothing for an empty mesh.
  void draw() const;

  // Both faces and two per wall.
  std::size_t triangleCount() const { return 2 * (faceIndices_.size() / 3) + 2 * walls_.size(); }

 private:
  // One edge of the outline, from a to b, with the normal at each end.
  struct Wall {
    GLfloat aNormalX, aNormalY, bNormalX, bNormalY;
    GLfloat ax, ay, bx, by;
  };

  static void GLAPIENTRY onBegin(GLenum mode, void* mesh);
  static void GLAPIENTRY onVertex(void* vertex, void* mesh);
  static void GLAPIENTRY onCombine(GLdouble coords[3], void* neighbours[4], GLfloat weights[4], void** vertex,
                                   void* mesh);
  static void GLAPIENTRY onError(GLenum error, void* mesh);

  bool tessellateFace(const FlatOutline& outline);
  void buildWalls(const FlatOutline& outline);
  void addWall(std::size_t from, std::size_t to, const GLfloat fromNormal[2], const GLfloat toNormal[2]);

  GLUtesselator* tessellator_;
  double scale_ = 1.0;
  GLfloat depth_ = 0.0F;
  bool tessellationFailed_ = false;
  GLenum primitiveMode_ = GL_TRIANGLES;  // of the tessellator's primitive under way
  std::size_t primitiveVertices_ = 0;
  GLuint primitiveFirst_[2] = {};         // fan: centre and last; strip: last two
  std::vector<GLfloat> xy_;               // em coordinates; outline points, then combined ones
  std::vector<GLuint> faceIndices_;       // front-face triangles, counter-clockwise seen from +z
  std::vector<Wall> walls_;
  std::vector<GLfloat> edgeNormals_;      // scratch: one outward normal per edge of a contour
};

}  // namespace win
