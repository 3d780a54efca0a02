// The solid of one glyph: the face tessellated once by GLU (nonzero
// winding) into triangles, drawn as the front at z = 0 and, mirrored, as the
// back at z = -depth; side walls between them as one triangle strip with
// outward normals, shaded smooth across the outline's points except at its
// corners.
//
// Compiling a display list costs per vertex issued, far more than anything
// else in building a glyph: the face is compiled once into a list of its own
// that the glyph's list calls twice, and the strip gives the walls two
// vertices per outline point where separate triangles would take six.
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

  // The face at z = 0 with normal +z, counter-clockwise seen from +z: one
  // GL_TRIANGLES primitive; nothing for a glyph without one.
  void drawFace() const;

  // The solid, with `faceList` holding what drawFace issues: the face list
  // called for the front and, mirrored onto z = -depth with the front-face
  // winding reversed to match (GL's default winding assumed), for the back;
  // then the walls as one GL_TRIANGLE_STRIP. Leaves the matrices and the
  // polygon state as it found them.
  void drawSolid(GLuint faceList) const;

 private:
  // A point of the walls' strip: its back and its front vertex, sharing
  // one normal.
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
  void drawWalls() const;

  GLUtesselator* tessellator_;
  double scale_ = 1.0;
  GLfloat depth_ = 0.0F;
  bool tessellationFailed_ = false;
  GLenum primitiveMode_ = GL_TRIANGLES;  // of the tessellator's primitive under way
  std::size_t primitiveVertices_ = 0;
  GLuint primitiveFirst_[2] = {};         // fan: centre and last; strip: last two
  std::vector<GLfloat> xy_;               // em coordinates; outline points, then combined ones
  std::vector<GLuint> faceIndices_;       // front-face triangles, counter-clockwise seen from +z
  std::vector<WallPair> wallPairs_;       // the walls' strip, contour after contour
  std::vector<std::size_t> wallEnds_;     // one past each contour's last pair
  std::vector<GLfloat> edgeNormals_;      // scratch: one outward normal per edge of a contour
};

}  // namespace win
