#include "glyphs/glyph_mesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "glyphs/triangle_strip.h"

namespace glyphs {

namespace {

// The tessellator hands back the pointer given with each vertex; an index
// is all the mesh needs, so the pointer carries one (plus one, never null).
void* tagOf(std::size_t index) { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(index + 1)); }
std::uint32_t indexOf(void* tag) { return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(tag) - 1); }

void GLAPIENTRY ignoreEnd(void*) {}

template <typename Callback>
_GLUfuncptr asGlu(Callback callback) {
  return reinterpret_cast<_GLUfuncptr>(reinterpret_cast<void (*)()>(callback));
}

}  // namespace

GlyphMesh::GlyphMesh() : tessellator_(gluNewTess()) {
  if (tessellator_ == nullptr) return;
  gluTessProperty(tessellator_, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
  // The face lies in the xy plane; naming its normal spares the tessellator
  // from working it out, and makes its triangles counter-clockwise about +z.
  gluTessNormal(tessellator_, 0.0, 0.0, 1.0);
  // No edge-flag callback: with one the tessellator gives plain triangles
  // but takes twice as long, and a simple convex outline skips its sweep
  // only without one. Fans and strips are unfolded into triangles here.
  gluTessCallback(tessellator_, GLU_TESS_BEGIN_DATA, asGlu(&GlyphMesh::onBegin));
  gluTessCallback(tessellator_, GLU_TESS_END_DATA, asGlu(&ignoreEnd));
  gluTessCallback(tessellator_, GLU_TESS_VERTEX_DATA, asGlu(&GlyphMesh::onVertex));
  gluTessCallback(tessellator_, GLU_TESS_COMBINE_DATA, asGlu(&GlyphMesh::onCombine));
  gluTessCallback(tessellator_, GLU_TESS_ERROR_DATA, asGlu(&GlyphMesh::onError));
}

GlyphMesh::~GlyphMesh() {
  if (tessellator_ != nullptr) gluDeleteTess(tessellator_);
}

bool GlyphMesh::build(const FlatOutline& outline, double scale, float depth) {
  scale_ = scale;
  depth_ = depth;
  xy_.clear();
  faceIndices_.clear();
  wallPairs_.clear();
  wallEnds_.clear();
  vertices_.clear();
  strip_.clear();
  triangles_.clear();
  box_ = Box{};
  if (outline.points.empty()) return true;
  xy_.reserve(2 * outline.points.size());
  for (const OutlinePoint& point : outline.points) {
    xy_.push_back(static_cast<GLfloat>(point.x * scale));
    xy_.push_back(static_cast<GLfloat>(point.y * scale));
  }
  if (!tessellateFace(outline)) {
    xy_.clear();
    faceIndices_.clear();
    return false;
  }
  buildWalls(outline);
  buildStrip();
  return true;
}

bool GlyphMesh::tessellateFace(const FlatOutline& outline) {
  if (tessellator_ == nullptr) return false;
  tessellationFailed_ = false;
  // Design units are whole numbers for TrueType: the tessellator works on
  // them exactly, and the em scale is applied to what comes out.
  gluTessBeginPolygon(tessellator_, this);
  for (std::size_t c = 0; c < outline.contourEnds.size(); ++c) {
    gluTessBeginContour(tessellator_);
    for (std::size_t k = outline.contourBegin(c); k < outline.contourEnds[c]; ++k) {
      GLdouble coords[3] = {outline.points[k].x, outline.points[k].y, 0.0};
      gluTessVertex(tessellator_, coords, tagOf(k));
    }
    gluTessEndContour(tessellator_);
  }
  gluTessEndPolygon(tessellator_);
  return !tessellationFailed_ && faceIndices_.size() % 3 == 0;
}

void GLAPIENTRY GlyphMesh::onBegin(GLenum mode, void* mesh) {
  GlyphMesh& self = *static_cast<GlyphMesh*>(mesh);
  self.primitiveMode_ = mode;
  self.primitiveVertices_ = 0;
}

// Triangles as GL reads fans and strips, so each stays counter-clockwise.
void GLAPIENTRY GlyphMesh::onVertex(void* vertex, void* mesh) {
  GlyphMesh& self = *static_cast<GlyphMesh*>(mesh);
  const std::uint32_t index = indexOf(vertex);
  const std::size_t seen = self.primitiveVertices_++;
  std::vector<std::uint32_t>& out = self.faceIndices_;
  if (self.primitiveMode_ == GL_TRIANGLES) {
    out.push_back(index);
  } else if (seen < 2) {
    self.primitiveFirst_[seen] = index;
  } else if (self.primitiveMode_ == GL_TRIANGLE_FAN) {
    out.insert(out.end(), {self.primitiveFirst_[0], self.primitiveFirst_[1], index});
    self.primitiveFirst_[1] = index;
  } else {  // GL_TRIANGLE_STRIP: every other triangle turns the other way
    if (seen % 2 == 0) {
      out.insert(out.end(), {self.primitiveFirst_[0], self.primitiveFirst_[1], index});
    } else {
      out.insert(out.end(), {self.primitiveFirst_[1], self.primitiveFirst_[0], index});
    }
    self.primitiveFirst_[0] = self.primitiveFirst_[1];
    self.primitiveFirst_[1] = index;
  }
}

// Where contours cross, the tessellator makes a vertex of its own.
void GLAPIENTRY GlyphMesh::onCombine(GLdouble coords[3], void*[4], GLfloat[4], void** vertex, void* mesh) {
  GlyphMesh& self = *static_cast<GlyphMesh*>(mesh);
  const std::size_t index = self.xy_.size() / 2;
  self.xy_.push_back(static_cast<GLfloat>(coords[0] * self.scale_));
  self.xy_.push_back(static_cast<GLfloat>(coords[1] * self.scale_));
  *vertex = tagOf(index);
}

void GLAPIENTRY GlyphMesh::onError(GLenum, void* mesh) { static_cast<GlyphMesh*>(mesh)->tessellationFailed_ = true; }

void GlyphMesh::buildWalls(const FlatOutline& outline) {
  wallPairs_.reserve(outline.points.size() + outline.contourEnds.size() + 16);
  for (std::size_t c = 0; c < outline.contourEnds.size(); ++c) {
    const std::size_t begin = outline.contourBegin(c);
    const std::size_t n = outline.contourEnds[c] - begin;
    // With the fill on the right of travel, the outside is on the left.
    edgeNormals_.resize(2 * n);
    for (std::size_t k = 0; k < n; ++k) {
      const OutlinePoint& a = outline.points[begin + k];
      const OutlinePoint& b = outline.points[begin + (k + 1) % n];
      const double dx = b.x - a.x;
      const double dy = b.y - a.y;
      const double length = std::sqrt(dx * dx + dy * dy);
      edgeNormals_[2 * k] = static_cast<GLfloat>(-dy / length);
      edgeNormals_[2 * k + 1] = static_cast<GLfloat>(dx / length);
    }
    // Around the contour and back to its first point. A smooth point has
    // one pair with the mean of its edges' normals; a corner has two, one
    // with each edge's normal, and no wall between them.
    for (std::size_t k = 0; k <= n; ++k) {
      const std::size_t point = k % n;
      const GLfloat* before = &edgeNormals_[2 * ((point + n - 1) % n)];
      const GLfloat* after = &edgeNormals_[2 * point];
      if (outline.points[begin + point].corner) {
        if (k > 0) addPair(begin + point, before);
        if (k < n) addPair(begin + point, after);
        continue;
      }
      const GLfloat sx = before[0] + after[0], sy = before[1] + after[1];
      const GLfloat length = std::sqrt(sx * sx + sy * sy);
      const GLfloat mean[2] = {sx / length, sy / length};
      addPair(begin + point, length > 1e-6F ? mean : after);
    }
    wallEnds_.push_back(wallPairs_.size());
  }
}

void GlyphMesh::addPair(std::size_t point, const GLfloat normal[2]) {
  wallPairs_.push_back({normal[0], normal[1], xy_[2 * point], xy_[2 * point + 1]});
}

// Vertex numbers: the outline's points at the front, the same at the back,
// then each wall pair's front and back.
void GlyphMesh::buildStrip() {
  const std::size_t points = xy_.size() / 2;
  vertices_.reserve(2 * points + 2 * wallPairs_.size());
  for (std::size_t k = 0; k < points; ++k) vertices_.push_back({xy_[2 * k], xy_[2 * k + 1], 0.0F, 0.0F, 0.0F, 1.0F});
  for (std::size_t k = 0; k < points; ++k) {
    vertices_.push_back({xy_[2 * k], xy_[2 * k + 1], -depth_, 0.0F, 0.0F, -1.0F});
  }
  for (const WallPair& pair : wallPairs_) {
    vertices_.push_back({pair.x, pair.y, 0.0F, pair.normalX, pair.normalY, 0.0F});
    vertices_.push_back({pair.x, pair.y, -depth_, pair.normalX, pair.normalY, 0.0F});
  }
  // Each face is flat and its triangles do not overlap, so they may go in
  // any order; the walls go round each contour in theirs.
  TriangleStrip strip;
  strip.addMesh(faceIndices_);
  // The back is the front seen from behind: the same triangles, each with
  // its corners in the reverse order.
  const auto back = static_cast<std::uint32_t>(points);
  std::vector<std::uint32_t> triangles;
  triangles.reserve(faceIndices_.size());
  for (std::size_t k = faceIndices_.size(); k-- > 0;) triangles.push_back(back + faceIndices_[k]);
  strip.addMesh(triangles);
  triangles.clear();
  addWallTriangles(triangles);
  strip.addInOrder(triangles);
  strip_ = strip.vertices();
  listStripTriangles();
  findBox();
}

// Between each pair and the next of a contour, two triangles,
// counter-clockwise seen from outside. A corner's two pairs share their
// point, so the two between them have no area: they draw nothing, and keep
// the strip going round the corner (see triangle_strip.h).
void GlyphMesh::addWallTriangles(std::vector<std::uint32_t>& triangles) const {
  const auto walls = static_cast<std::uint32_t>(xy_.size());  // two vertex numbers a point before them
  std::size_t first = 0;
  for (const std::size_t end : wallEnds_) {
    for (std::size_t k = first; k + 1 < end; ++k) {
      const std::uint32_t pFront = walls + 2 * static_cast<std::uint32_t>(k), pBack = pFront + 1;
      const std::uint32_t qFront = pFront + 2, qBack = pFront + 3;
      triangles.insert(triangles.end(), {qBack, pBack, pFront, pFront, qFront, qBack});
    }
    first = end;
  }
}

// In a strip, triangle k has the vertices k, k + 1 and k + 2, the first
// two swapped at every odd k to keep the winding.
void GlyphMesh::listStripTriangles() {
  const auto samePlace = [this](std::uint32_t a, std::uint32_t b) {
    return vertices_[a].x == vertices_[b].x && vertices_[a].y == vertices_[b].y && vertices_[a].z == vertices_[b].z;
  };
  triangles_.reserve(strip_.size() < 2 ? 0 : 3 * (strip_.size() - 2));
  for (std::size_t k = 0; k + 2 < strip_.size(); ++k) {
    const std::uint32_t a = strip_[k + (k % 2)], b = strip_[k + 1 - (k % 2)], c = strip_[k + 2];
    if (samePlace(a, b) || samePlace(b, c) || samePlace(a, c)) continue;
    triangles_.push_back(a);
    triangles_.push_back(b);
    triangles_.push_back(c);
  }
}

void GlyphMesh::findBox() {
  if (vertices_.empty()) return;
  box_.low = box_.high = {vertices_[0].x, vertices_[0].y, vertices_[0].z};
  for (const SolidVertex& v : vertices_) {
    const std::array<GLfloat, 3> p{v.x, v.y, v.z};
    for (std::size_t k = 0; k < 3; ++k) {
      box_.low[k] = std::min(box_.low[k], p[k]);
      box_.high[k] = std::max(box_.high[k], p[k]);
    }
  }
}

GlyphMesh::SolidArrays GlyphMesh::takeArrays() {
  SolidArrays arrays{std::move(vertices_), std::move(triangles_)};
  vertices_.clear();
  triangles_.clear();
  strip_.clear();
  return arrays;
}

void GlyphMesh::drawSolid() const {
  if (strip_.empty()) return;
  glBegin(GL_TRIANGLE_STRIP);
  const SolidVertex* lastNormal = nullptr;
  for (const std::uint32_t index : strip_) {
    const SolidVertex& v = vertices_[index];
    if (lastNormal == nullptr || lastNormal->normalX != v.normalX || lastNormal->normalY != v.normalY ||
        lastNormal->normalZ != v.normalZ) {
      glNormal3f(v.normalX, v.normalY, v.normalZ);
      lastNormal = &v;
    }
    glVertex3f(v.x, v.y, v.z);
  }
  glEnd();
}

}  // namespace glyphs
