// What a drawing (a display list, say) gives GL, read back through
// feedback: its triangles (each polygon GL reports counted as the
// triangles of a fan) and the box around them, in the drawing's own
// coordinates.
//
// The drawing is made under an orthographic view of [-2, 3] in x and y and
// [-3, 3] in z, which holds any glyph of an em-square font, so nothing is
// clipped and the feedback is the list's whole geometry.
#pragma once

#include <GL/gl.h>

#include <cstddef>
#include <functional>

struct ListGeometry {
  std::size_t triangles = 0;  // as GL assembled them, degenerate ones included
  std::size_t withArea = 0;   // those that cover any area
  double minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;
  bool empty() const { return triangles == 0; }
};

// Need a current context; leave the matrices, viewport and render mode as
// they found them.
ListGeometry measureDrawing(const std::function<void()>& draw);
ListGeometry measureList(GLuint list);
