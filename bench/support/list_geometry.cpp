/*
 * Draws under a known orthographic view in GL's feedback mode, then walks the returned tokens and
 * turns each polygon's window coordinates back into the drawing's own. GeometryReader adds the
 * polygons up into a ListGeometry. The view constants serve both the projection and its inverse in
 * fromWindow, so the two must change together.
 */
#include "bench/support/list_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr double kLeft = -2.0, kRight = 3.0, kBottom = -2.0, kTop = 3.0, kNear = -3.0, kFar = 3.0;
constexpr GLsizei kViewport = 1000;
// A triangle of design-unit sides in a 2048-unit em covers about 1e-7 em²;
// repeated points give exactly 0.
constexpr double kAreaFloor = 1e-10;

struct Point {
  double x, y, z;
};

// Window coordinates back to the list's own.
Point fromWindow(const GLfloat* v) {
  // Undoes the viewport and glOrtho: window x 500 of 1000 gives -2 + 0.5 * 5 = 0.5. Depth runs
  // from 0 at the near plane to 1 at the far one while the eye looks down -z, hence the sign:
  // depth 0 is z = 3.
  return {kLeft + v[0] / kViewport * (kRight - kLeft), kBottom + v[1] / kViewport * (kTop - kBottom),
          -(kNear + (kFar - kNear) * v[2])};
}

double area(const Point& a, const Point& b, const Point& c) {
  const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
  const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
  // Half the length of the cross product of two edges, which holds for a triangle at any tilt in
  // space.
  return 0.5 * std::hypot(uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx);
}

// Leaving feedback mode returns the number of values written, or a negative number if they did not
// fit. Then `draw` runs again with four times the room, 65536 values growing to 262144, so it must
// give the same drawing each time.
std::vector<GLfloat> feedbackOf(const std::function<void()>& draw) {
  std::vector<GLfloat> buffer(1 << 16);
  for (;;) {
    // The buffer has to be set before feedback mode is entered.
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    const GLint used = glRenderMode(GL_RENDER);
    if (used >= 0) {
      buffer.resize(static_cast<std::size_t>(used));
      return buffer;
    }
    buffer.resize(buffer.size() * 4);  // overflowed: again, with room
  }
}

class GeometryReader {
 public:
  explicit GeometryReader(ListGeometry& out) : out_(out) {}

  void polygon(const std::vector<Point>& corners) {
    for (const Point& p : corners) include(p);
    // A fan around corner 0: five corners make three triangles, and fewer than three make none.
    for (std::size_t k = 2; k < corners.size(); ++k) {
      ++out_.triangles;
      if (area(corners[0], corners[k - 1], corners[k]) > kAreaFloor) ++out_.withArea;
    }
  }

 private:
  void include(const Point& p) {
    // The first point sets the box; starting from the zeros would wrongly pull the origin into it.
    if (first_) {
      out_.minX = out_.maxX = p.x;
      out_.minY = out_.maxY = p.y;
      out_.minZ = out_.maxZ = p.z;
      first_ = false;
    }
    out_.minX = std::min(out_.minX, p.x), out_.maxX = std::max(out_.maxX, p.x);
    out_.minY = std::min(out_.minY, p.y), out_.maxY = std::max(out_.maxY, p.y);
    out_.minZ = std::min(out_.minZ, p.z), out_.maxZ = std::max(out_.maxZ, p.z);
  }

  ListGeometry& out_;
  bool first_ = true;
};

// Values per token after the token itself; polygons give their count.
std::size_t valuesAfter(GLfloat token) {
  switch (static_cast<GLenum>(token)) {
    case GL_PASS_THROUGH_TOKEN:
      return 1;
    case GL_POINT_TOKEN:
    case GL_BITMAP_TOKEN:
    case GL_DRAW_PIXEL_TOKEN:
    case GL_COPY_PIXEL_TOKEN:
      return 3;
    case GL_LINE_TOKEN:
    case GL_LINE_RESET_TOKEN:
      return 6;
    default:
      return 0;
  }
}

}  // namespace

ListGeometry measureDrawing(const std::function<void()>& draw) {
  glPushAttrib(GL_VIEWPORT_BIT | GL_TRANSFORM_BIT | GL_ENABLE_BIT);
  // Culled faces would never reach the feedback buffer and so would go uncounted.
  glDisable(GL_CULL_FACE);
  glViewport(0, 0, kViewport, kViewport);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(kLeft, kRight, kBottom, kTop, kNear, kFar);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  const std::vector<GLfloat> feedback = feedbackOf(draw);
  // Each matrix is popped in its own mode; glPopAttrib then brings back the caller's matrix mode
  // along with the viewport and enables.
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopAttrib();

  ListGeometry geometry;
  GeometryReader reader(geometry);
  std::vector<Point> corners;
  for (std::size_t k = 0; k < feedback.size();) {
    const GLfloat token = feedback[k++];
    if (static_cast<GLenum>(token) != GL_POLYGON_TOKEN) {
      k += valuesAfter(token);
      continue;
    }
    const auto n = static_cast<std::size_t>(feedback[k++]);
    corners.clear();
    // GL_3D feedback gives three values per corner, so k moves by 3 and ends on the next token.
    for (std::size_t v = 0; v < n && k + 3 <= feedback.size(); ++v, k += 3) corners.push_back(fromWindow(&feedback[k]));
    reader.polygon(corners);
  }
  return geometry;
}

ListGeometry measureList(GLuint list) {
  return measureDrawing([list] { glCallList(list); });
}
