// Texts of outline glyphs drawn as one draw each.
//
// A glyph list draws one solid and moves the pen; a text of twenty glyphs
// called as lists is twenty draws, each behind a change of the model-view
// matrix, and on the software renderer every draw costs far more than the
// few hundred vertices it carries. So the solids of each block of outline
// lists are kept beside the lists, and a text of them goes to GL as one
// array of strips: the same vertices in the same order, each glyph's moved
// by the advances before it, and the matrix moved after it as the lists
// would have moved it.
#pragma once

#include <GL/gl.h>

#include <cstdint>
#include <vector>

#include "glyphs/glyph_mesh.h"
#include "platform/text/depth_one_area.h"
#include "platform/text/visible_area.h"
#include "platform/win/windows_types.h"

namespace platform {

using SolidVertex = glyphs::GlyphMesh::SolidVertex;

// One glyph of a block: its solid's vertices, box and triangles
// (glyph_mesh.h), the normal its list leaves current, and its advance.
struct KeptGlyph {
  std::vector<SolidVertex> vertices;
  ObjectBox box;
  std::vector<GLuint> triangles;
  bool setsNormal = false;
  GLfloat lastNormal[3] = {};
  GLfloat advance = 0.0F;
};

// What a glyph's list draws, kept: the mesh's arrays are taken, not
// copied, so the list must be compiled first (the mesh draws nothing after).
KeptGlyph keptGlyph(glyphs::GlyphMesh& mesh, GLfloat advance);

// Keeps the glyphs of lists listBase + k, k < glyphs.size(), of the current
// context, in place of what was kept for that block before.
void keepOutlineGlyphs(GLuint listBase, std::vector<KeptGlyph> glyphs);

// Lets the block go; its lists are deleted or hold something else now.
void forgetOutlineGlyphs(GLuint listBase);

// What drawOutlineGlyphs did.
struct OutlineDraw {
  // False, with nothing drawn, when the lists must be called instead.
  bool drawn = false;
  // Where the glyphs it drew may have put fragments at depth 1.0: from
  // their boxes, or anywhere while no area can be told (a list being
  // compiled, feedback, selection).
  DepthOneArea depthOne;
};

// Draws codes[0 .. count - 1] as glCallLists would with the list base set
// to listBase, when the current context has that block kept and every code
// lies in it: the strips, the current normal and the matrix end as the
// lists leave them.
OutlineDraw drawOutlineGlyphs(GLuint listBase, const std::uint8_t* codes, int count);

}  // namespace platform
