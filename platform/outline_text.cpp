/*
 * Draws a string of solid glyphs with one glDrawElements call instead of one display list per
 * character. Glyph blocks are kept per context and list base, so keeping, drawing and forgetting a
 * block must all happen with the same context current. Drawing merges the glyphs into shared
 * arrays, then leaves the normal and the matrix moved on for what follows.
 */
#include "platform/outline_text.h"

#include <map>
#include <utility>

#include "platform/gl_context.h"

namespace platform {
namespace {

using BlockKey = std::pair<win::HGLRC, GLuint>;

std::map<BlockKey, std::vector<KeptGlyph>>& blocks() {
  static std::map<BlockKey, std::vector<KeptGlyph>> kept;
  return kept;
}

// One text's solids, reused from text to text.
struct TextArrays {
  std::vector<SolidVertex> vertices;
  std::vector<GLuint> indices;

  void clear() {
    vertices.clear();
    indices.clear();
    lastWithNormal = nullptr;
  }
  // Points into the kept block, so it is good only during the draw that set it.
  const KeptGlyph* lastWithNormal = nullptr;

  void add(const KeptGlyph& glyph, GLfloat penX) {
    if (glyph.setsNormal) lastWithNormal = &glyph;
    // Indices count from the glyph's own first vertex: after 100 vertices, its index 3 becomes
    // 103.
    const auto first = static_cast<GLuint>(vertices.size());
    for (SolidVertex v : glyph.vertices) {
      v.x += penX;
      vertices.push_back(v);
    }
    for (const GLuint k : glyph.triangles) indices.push_back(first + k);
  }
};

void drawTriangles(const TextArrays& text) {
  // Saves the caller's array state, which the pop restores. The vertices must not be empty, as
  // element 0 is addressed.
  glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_NORMAL_ARRAY);
  glVertexPointer(3, GL_FLOAT, sizeof(SolidVertex), &text.vertices[0].x);
  glNormalPointer(GL_FLOAT, sizeof(SolidVertex), &text.vertices[0].normalX);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(text.indices.size()), GL_UNSIGNED_INT, text.indices.data());
  glPopClientAttrib();
}

// A list leaves its last normal current, and the first frame's lit header
// lines take it; drawing from arrays leaves none.
void leaveNormal(const TextArrays& text) {
  if (text.lastWithNormal == nullptr) return;
  glNormal3fv(text.lastWithNormal->lastNormal);
}

}  // namespace

KeptGlyph keptGlyph(const glyphs::GlyphMesh& mesh, GLfloat advance) {
  KeptGlyph glyph;
  glyph.vertices = mesh.vertices();
  for (const std::uint32_t k : mesh.triangles()) glyph.triangles.push_back(k);
  if (const SolidVertex* last = mesh.lastStripVertex()) {
    glyph.setsNormal = true;
    glyph.lastNormal[0] = last->normalX;
    glyph.lastNormal[1] = last->normalY;
    glyph.lastNormal[2] = last->normalZ;
  }
  glyph.advance = advance;
  return glyph;
}

void keepOutlineGlyphs(GLuint listBase, std::vector<KeptGlyph> glyphs) {
  blocks()[{win::wglGetCurrentContext(), listBase}] = std::move(glyphs);
}

void forgetOutlineGlyphs(GLuint listBase) { blocks().erase({win::wglGetCurrentContext(), listBase}); }

void forgetContextGlyphs(win::HGLRC context) {
  auto& kept = blocks();
  // Keys sort by context first, so this range holds all of the context's list bases.
  kept.erase(kept.lower_bound({context, 0}), kept.upper_bound({context, ~GLuint{0}}));
}

bool drawOutlineGlyphs(GLuint listBase, const std::uint8_t* codes, int count) {
  const auto found = blocks().find({win::wglGetCurrentContext(), listBase});
  if (found == blocks().end()) return false;
  const std::vector<KeptGlyph>& glyphs = found->second;
  for (int k = 0; k < count; ++k) {
    // Every code is checked before anything is drawn, so false means that GL was not touched.
    if (codes[k] >= glyphs.size()) return false;
  }
  static TextArrays text;
  text.clear();
  GLfloat penX = 0.0F;
  for (int k = 0; k < count; ++k) {
    const KeptGlyph& glyph = glyphs[codes[k]];
    text.add(glyph, penX);
    penX += glyph.advance;
  }
  if (!text.indices.empty()) drawTriangles(text);
  leaveNormal(text);
  // penX moved only the vertices; the matrix still has to advance past the text.
  for (int k = 0; k < count; ++k) glTranslatef(glyphs[codes[k]].advance, 0.0F, 0.0F);
  return true;
}

}  // namespace platform
