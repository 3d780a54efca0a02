#include "platform/text/outline_text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "platform/text/context_keyed.h"
#include "platform/text/uniform_texel.h"
#include "platform/win/gl_context.h"

namespace platform {
namespace {

std::map<ContextKeyed<std::vector<KeptGlyph>>::Key, std::vector<KeptGlyph>>& blocks() {
  static ContextKeyed<std::vector<KeptGlyph>> blocks;
  return blocks.kept;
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
  const KeptGlyph* lastWithNormal = nullptr;

  void add(const KeptGlyph& glyph, GLfloat penX, bool shown) {
    if (glyph.setsNormal) lastWithNormal = &glyph;
    if (!shown) return;
    const auto first = static_cast<GLuint>(vertices.size());
    for (SolidVertex v : glyph.vertices) {
      v.x += penX;
      vertices.push_back(v);
    }
    for (const GLuint k : glyph.triangles) indices.push_back(first + k);
  }
};

void drawTriangles(const TextArrays& text) {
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

// Glyphs are left out only where what GL draws is what reaches the
// picture: not while a list is compiled (it runs later, under other
// matrices) and not in feedback or selection, which report what the
// scissor box would cut away.
std::optional<VisibleArea> areaForLeavingOut() {
  GLint list = 0, mode = 0;
  glGetIntegerv(GL_LIST_INDEX, &list);
  glGetIntegerv(GL_RENDER_MODE, &mode);
  if (list != 0 || mode != GL_RENDER) return std::nullopt;
  return VisibleArea::current();
}

void noteDepthOne(const BoxLanding& landing, DepthOneArea& depthOne) {
  if (!landing.mayReachDepthOne) return;
  if (!landing.inFront) {
    depthOne.addAnywhere();
    return;
  }
  depthOne.add(landing.left, landing.bottom, landing.right, landing.top);
}

}  // namespace

KeptGlyph keptGlyph(glyphs::GlyphMesh& mesh, GLfloat advance) {
  KeptGlyph glyph;
  glyph.box = {mesh.box().low, mesh.box().high};
  if (const SolidVertex* last = mesh.lastStripVertex()) {
    glyph.setsNormal = true;
    glyph.lastNormal[0] = last->normalX;
    glyph.lastNormal[1] = last->normalY;
    glyph.lastNormal[2] = last->normalZ;
  }
  glyph.advance = advance;
  glyphs::GlyphMesh::SolidArrays arrays = mesh.takeArrays();
  glyph.vertices = std::move(arrays.vertices);
  glyph.triangles = std::move(arrays.triangles);
  return glyph;
}

void keepOutlineGlyphs(GLuint listBase, std::vector<KeptGlyph> glyphs) {
  blocks()[{win::wglGetCurrentContext(), listBase}] = std::move(glyphs);
}

void forgetOutlineGlyphs(GLuint listBase) { blocks().erase({win::wglGetCurrentContext(), listBase}); }

OutlineDraw drawOutlineGlyphs(GLuint listBase, const std::uint8_t* codes, int count) {
  const auto found = blocks().find({win::wglGetCurrentContext(), listBase});
  if (found == blocks().end()) return {};
  const std::vector<KeptGlyph>& glyphs = found->second;
  for (int k = 0; k < count; ++k) {
    if (codes[k] >= glyphs.size()) return {};
  }
  static TextArrays text;
  text.clear();
  const std::optional<VisibleArea> area = areaForLeavingOut();
  OutlineDraw draw{true, area ? DepthOneArea() : DepthOneArea::anywhere()};
  GLfloat penX = 0.0F;
  for (int k = 0; k < count; ++k) {
    const KeptGlyph& glyph = glyphs[codes[k]];
    const BoxLanding landing = area ? area->land(glyph.box, penX) : BoxLanding{};
    const bool shown = !landing.outside;
    text.add(glyph, penX, shown);
    // A glyph with no triangles (a space) draws nothing wherever it is.
    if (shown && !glyph.triangles.empty()) noteDepthOne(landing, draw.depthOne);
    penX += glyph.advance;
  }
  if (!text.indices.empty()) {
    const UniformTexelDraw texel;
    drawTriangles(text);
  }
  leaveNormal(text);
  for (int k = 0; k < count; ++k) glTranslatef(glyphs[codes[k]].advance, 0.0F, 0.0F);
  return draw;
}

}  // namespace platform
