/*
 * Builds one display list for each of 256 character codes from a bold Arial, and opens a FreeType
 * face on the file matched to the same request as the reference. Character codes pass through the
 * ANSI code page to Unicode before the reference face is asked for a glyph. Separately,
 * feedTriangles runs a list twice in GL feedback mode under opposite lights and combines the runs
 * into positions and normals. beginFlatInk instead prepares the canvas for drawing lists as flat
 * shapes. The GL work needs a current context.
 */
#include "glyph_lists.h"

#include <QChar>
#include <QString>
#include <cstdio>

#include "platform/win/code_page.h"
#include "platform/win/font_request.h"

GlyphLists::GlyphLists(QSize size) : size_(size), gl_(size) {
  const win::HFONT font =
      win::CreateFontA(-24, 0, 0, 0, win::FW_BOLD, 0, 0, 0, win::DEFAULT_CHARSET, win::OUT_TT_PRECIS,
                       win::CLIP_DEFAULT_PRECIS, win::ANTIALIASED_QUALITY, 0, "Arial");
  // The font must be selected before the outlines are built: without one, no lists are made.
  win::SelectObject(gl_.hdc(), font);
  base_ = glGenLists(256);
  win::wglUseFontOutlinesA(gl_.hdc(), 0, 256, base_, 0.0F, 0.2F, win::WGL_FONT_POLYGONS, metrics_.data());

  // The request is read back from the font handle, so the reference face is matched from what the
  // lists were built with.
  win::LOGFONTA request{};
  win::GetObjectA(font, sizeof request, &request);
  std::string why;
  const std::optional<glyphs::FontFile> file = glyphs::matchFontFile(win::faceRequestOf(request), why);
  if (!file || !face_.open(*file, why)) std::fprintf(stderr, "no reference face: %s\n", why.c_str());
}

// The destructor body runs before the members are destroyed, so gl_ still exists when the lists
// are deleted.
GlyphLists::~GlyphLists() { glDeleteLists(base_, 256); }

std::vector<int> GlyphLists::printableCodes() {
  std::vector<int> codes;
  for (int code = 32; code <= 255; ++code) {
    const std::optional<char32_t> character = win::ansiCodeToUnicode(static_cast<win::BYTE>(code));
    if (character && QChar::isPrint(*character)) codes.push_back(code);
  }
  return codes;
}

std::string GlyphLists::describe(int code) {
  const std::optional<char32_t> character = win::ansiCodeToUnicode(static_cast<win::BYTE>(code));
  char text[64];
  // The temporary string lives until the end of this full expression, so its characters stay valid
  // throughout the call.
  std::snprintf(text, sizeof text, "code 0x%02X (U+%04X %s)", code, character ? static_cast<unsigned>(*character) : 0U,
                character ? QString::fromUcs4(&*character, 1).toStdString().c_str() : "undefined");
  return text;
}

FT_UInt GlyphLists::glyphIndex(int code) const {
  const std::optional<char32_t> character = win::ansiCodeToUnicode(static_cast<win::BYTE>(code));
  // Glyph 0 is FreeType's missing glyph, also what FT_Get_Char_Index gives for a character the
  // face lacks.
  return character ? FT_Get_Char_Index(face(), *character) : 0;
}

namespace {

// Three directional lights along +x, +y and +z (or their opposites), red,
// green and blue, with nothing else lit: a vertex's colour is then the
// positive part of its normal's components along them.
void lightAlongAxes(float sign) {
  const GLfloat black[4] = {0.0F, 0.0F, 0.0F, 1.0F};
  const GLfloat white[4] = {1.0F, 1.0F, 1.0F, 1.0F};
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, black);
  // Two-sided lighting would flip the normals of back-facing triangles and so report the wrong
  // sign.
  glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
  glDisable(GL_COLOR_MATERIAL);
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, black);
  glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, white);
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, black);
  glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, black);
  for (int axis = 0; axis < 3; ++axis) {
    const GLenum light = GL_LIGHT0 + static_cast<GLenum>(axis);
    GLfloat direction[4] = {0.0F, 0.0F, 0.0F, 0.0F};
    GLfloat colour[4] = {0.0F, 0.0F, 0.0F, 1.0F};
    direction[axis] = sign;
    colour[axis] = 1.0F;
    // A fourth component of 0 makes the light directional. GL transforms the position by the
    // current model-view matrix, so the identity must already be loaded.
    glLightfv(light, GL_POSITION, direction);
    glLightfv(light, GL_DIFFUSE, colour);
    glLightfv(light, GL_AMBIENT, black);
    glLightfv(light, GL_SPECULAR, black);
    glEnable(light);
  }
  glEnable(GL_LIGHTING);
}

// Feedback leaves out triangles without area on the screen, and seen head
// on the walls have none: the projection tilts the view. The model-view
// matrix stays the identity, so the lit normals are the list's own.
std::array<GLfloat, 16> tilt() {
  std::array<GLfloat, 16> m{};
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glRotatef(35.0F, 1.0F, 0.3F, 0.0F);
  glGetFloatv(GL_PROJECTION_MATRIX, m.data());
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  return m;
}

// Feedback of one run: per vertex x, y, depth and the colour.
std::vector<std::array<float, 7 * 3>> feedOnce(GLuint list, float sign, const std::array<GLfloat, 16>& view, GLenum cull) {
  // The attribute stack does not hold the matrices themselves, which is why both are pushed
  // separately.
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(-2.0, 2.0, -2.0, 2.0, -2.0, 2.0);
  glMultMatrixf(view.data());
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glViewport(0, 0, 4, 4);
  glDisable(GL_TEXTURE_2D);
  if (cull != 0) {
    glEnable(GL_CULL_FACE);
    glCullFace(cull);
  } else {
    glDisable(GL_CULL_FACE);
  }
  // Normals stay at the length the list gives them, so one that is too short shows in the colours.
  glDisable(GL_NORMALIZE);
  lightAlongAxes(sign);

  std::vector<GLfloat> buffer(1 << 22);
  glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR, buffer.data());
  glRenderMode(GL_FEEDBACK);
  glCallList(list);
  // GL returns a negative count if the buffer overflowed; the loop below then does not run and the
  // result is empty.
  const GLint used = glRenderMode(GL_RENDER);

  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopAttrib();

  std::vector<std::array<float, 7 * 3>> triangles;
  for (GLint k = 0; k < used;) {
    const auto token = static_cast<GLint>(buffer[static_cast<std::size_t>(k++)]);
    // Other tokens are stepped over one value at a time. Coordinates here stay within 0 to 4 and
    // colours within 0 to 1, far from the polygon token's value.
    if (token != GL_POLYGON_TOKEN) continue;
    const auto count = static_cast<GLint>(buffer[static_cast<std::size_t>(k++)]);
    if (count == 3) {
      std::array<float, 21> triangle{};
      for (int v = 0; v < 21; ++v) triangle[static_cast<std::size_t>(v)] = buffer[static_cast<std::size_t>(k + v)];
      triangles.push_back(triangle);
    }
    // Each vertex takes seven values (x, y, depth, RGBA), so a triangle advances by 21. Polygons
    // that clipping left with more corners are skipped whole.
    k += 7 * count;
  }
  return triangles;
}

}  // namespace

std::vector<FedTriangle> feedTriangles(GLuint list, GLenum cull) {
  const std::array<GLfloat, 16> view = tilt();
  // Lighting clamps negative components to zero, hence a run for each sign. The same view and
  // culling keep the triangles in the same order, so they can be paired by index.
  const auto positive = feedOnce(list, 1.0F, view, cull);
  const auto negative = feedOnce(list, -1.0F, view, cull);
  std::vector<FedTriangle> triangles;
  for (std::size_t t = 0; t < positive.size() && t < negative.size(); ++t) {
    FedTriangle triangle{};
    for (std::size_t v = 0; v < 3; ++v) {
      const float* p = &positive[t][7 * v];
      const float* n = &negative[t][7 * v];
      // Window coordinates back to eye coordinates: the 4-pixel viewport
      // and the depth range 0 to 1 show -2 to 2 (z reversed), tilted.
      const float tilted[3] = {p[0] - 2.0F, p[1] - 2.0F, 2.0F - 4.0F * p[2]};
      float eye[3];
      for (int row = 0; row < 3; ++row) {
        // The tilt is a rotation: its inverse is its transpose.
        eye[row] = view[static_cast<std::size_t>(4 * row)] * tilted[0] +
                   view[static_cast<std::size_t>(4 * row + 1)] * tilted[1] +
                   view[static_cast<std::size_t>(4 * row + 2)] * tilted[2];
      }
      // A normal (0.6, -0.8, 0) gives colours (0.6, 0, 0) and (0, 0.8, 0); their difference
      // restores it.
      triangle[v] = {eye[0], eye[1], eye[2], p[3] - n[3], p[4] - n[4], p[5] - n[5]};
    }
    triangles.push_back(triangle);
  }
  return triangles;
}

void beginFlatInk(int width, int height, float originX, float originY, float pixelsPerEm) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0.0, width, 0.0, height, -1.0, 1.0);
  glMatrixMode(GL_MODELVIEW);
  // Loading the identity also discards the pen advance that a previously called list left in this
  // matrix.
  glLoadIdentity();
  glTranslatef(originX, originY, 0.0F);
  // At 1024 pixels per em and an origin of 256, x = 0.5 lands on pixel 768. Depth is unscaled, so
  // a solid 0.2 deep stays inside the -1 to 1 range.
  glScalef(pixelsPerEm, pixelsPerEm, 1.0F);
  glDisable(GL_LIGHTING);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glClearColor(0.0F, 0.0F, 0.0F, 1.0F);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glColor3f(1.0F, 1.0F, 1.0F);
}
