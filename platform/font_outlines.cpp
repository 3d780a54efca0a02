/*
 * Stands in for the GDI font calls and turns a font's glyphs into OpenGL display lists.
 * CreateFontA stores a request in a handle table, SelectObject puts its handle into a device
 * context, and wglUseFontOutlinesA looks it up there, so the calls must come in that order. The
 * request is then matched to a font file, the face is opened, and one OutlineListBuilder loads,
 * flattens and tessellates each code's glyph and compiles two lists for it. Bad arguments and a
 * missing font are refused, with a line on stderr, before list names are taken.
 */
#include "platform/font_outlines.h"

#include <GL/gl.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "platform/code_page.h"
#include "platform/device_context.h"
#include "platform/font_face.h"
#include "platform/glyph_mesh.h"
#include "platform/glyph_outline.h"
#include "platform/handle_table.h"

namespace win {

namespace {

// Whatever is found here is a font, so find() doubles as the check that an HGDIOBJ names one.
HandleTable<LOGFONTA>& fonts() {
  static HandleTable<LOGFONTA> table;
  return table;
}

// An empty screen needs a cause that can be found; nothing else reports it.
void sayWhy(const std::string& why) { std::fprintf(stderr, "wglUseFontOutlinesA: %s\n", why.c_str()); }

FT_UInt glyphIndexOf(FT_Face face, DWORD code) {
  // The cast loses nothing: wglUseFontOutlinesA lets through only codes 0 to 255.
  const std::optional<char32_t> character = ansiCodeToUnicode(static_cast<BYTE>(code));
  // An undefined code, like a character the face lacks, gets the face's
  // missing-glyph shape, glyph 0.
  return character ? FT_Get_Char_Index(face, *character) : 0;
}

// The glyph is loaded unscaled, so its metrics are in design units and `scale` makes them
// fractions of an em: a width of 1024 at 2048 units per em gives 0.5. The origin is the upper left
// corner of the black box, with y measured from the baseline.
GLYPHMETRICSFLOAT metricsOf(const FT_GlyphSlot slot, double scale) {
  const FT_Glyph_Metrics& m = slot->metrics;
  GLYPHMETRICSFLOAT metrics{};
  metrics.gmfBlackBoxX = static_cast<FLOAT>(static_cast<double>(m.width) * scale);
  metrics.gmfBlackBoxY = static_cast<FLOAT>(static_cast<double>(m.height) * scale);
  metrics.gmfptGlyphOrigin.x = static_cast<FLOAT>(static_cast<double>(m.horiBearingX) * scale);
  metrics.gmfptGlyphOrigin.y = static_cast<FLOAT>(static_cast<double>(m.horiBearingY) * scale);
  metrics.gmfCellIncX = static_cast<FLOAT>(static_cast<double>(m.horiAdvance) * scale);
  metrics.gmfCellIncY = 0.0F;
  return metrics;
}

// Builds the lists one glyph after another, reusing its buffers and its
// tessellator for all of them. Each glyph's face goes into a list of its
// own, which the glyph's list calls for both faces.
class OutlineListBuilder {
 public:
  // `deviation` comes in em and the flattening works in design units: 0.01 at 2048 units per em
  // allows 20.48 units. Zero or less falls back to one design unit.
  OutlineListBuilder(FT_Face face, FLOAT deviation, FLOAT extrusion)
      : face_(face),
        scale_(1.0 / face->units_per_EM),
        tolerance_(deviation > 0.0F ? deviation * face->units_per_EM : 1.0),
        extrusion_(extrusion) {}

  void compile(DWORD code, GLuint list, GLuint faceList, GLYPHMETRICSFLOAT* metrics) {
    const FT_Int32 flags = FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_IGNORE_TRANSFORM;
    const bool loaded = FT_Load_Glyph(face_, glyphIndexOf(face_, code), flags) == 0 &&
                        face_->glyph->format == FT_GLYPH_FORMAT_OUTLINE;
    if (loaded) {
      flattenOutline(face_->glyph->outline, tolerance_, outline_);
    } else {
      // The buffer still holds the glyph before; left as it is, that shape would be built again
      // under this code.
      outline_.clear();
    }
    // A refused outline leaves the mesh empty, yet both lists are still compiled, so the list name
    // stays usable and the pen still advances.
    if (!mesh_.build(outline_, scale_, extrusion_)) {
      sayWhy("the outline of code " + std::to_string(code) + " cannot be tessellated; its list draws nothing");
    }
    // The face's glyph slot keeps this glyph until the next FT_Load_Glyph, so the metrics can
    // still be read after the mesh is built.
    const GLYPHMETRICSFLOAT glyphMetrics = loaded ? metricsOf(face_->glyph, scale_) : GLYPHMETRICSFLOAT{};
    if (metrics != nullptr) *metrics = glyphMetrics;

    // GL compiles one list at a time, so the face list is ended before the glyph's own list
    // begins.
    glNewList(faceList, GL_COMPILE);
    mesh_.drawFace();
    glEndList();
    glNewList(list, GL_COMPILE);
    mesh_.drawSolid(faceList);
    // Moves the origin to the next glyph's place, so that lists called in a row set a line of
    // text.
    glTranslatef(glyphMetrics.gmfCellIncX, 0.0F, 0.0F);
    glEndList();
  }

 private:
  FT_Face face_;
  double scale_;
  double tolerance_;
  FLOAT extrusion_;
  FlatOutline outline_;
  GlyphMesh mesh_;
};

std::string describe(const LOGFONTA& font) {
  return "\"" + std::string(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE)) + "\" weight " +
         std::to_string(font.lfWeight);
}

}  // namespace

HFONT CreateFontA(int cHeight, int cWidth, int cEscapement, int cOrientation, int cWeight, DWORD bItalic,
                  DWORD bUnderline, DWORD bStrikeOut, DWORD iCharSet, DWORD iOutPrecision, DWORD iClipPrecision,
                  DWORD iQuality, DWORD iPitchAndFamily, const CHAR* pszFaceName) {
  if (pszFaceName == nullptr) return 0;
  auto font = std::make_unique<LOGFONTA>();
  font->lfHeight = cHeight;
  font->lfWidth = cWidth;
  font->lfEscapement = cEscapement;
  font->lfOrientation = cOrientation;
  font->lfWeight = cWeight;
  font->lfItalic = static_cast<BYTE>(bItalic);
  font->lfUnderline = static_cast<BYTE>(bUnderline);
  font->lfStrikeOut = static_cast<BYTE>(bStrikeOut);
  font->lfCharSet = static_cast<BYTE>(iCharSet);
  font->lfOutPrecision = static_cast<BYTE>(iOutPrecision);
  font->lfClipPrecision = static_cast<BYTE>(iClipPrecision);
  font->lfQuality = static_cast<BYTE>(iQuality);
  font->lfPitchAndFamily = static_cast<BYTE>(iPitchAndFamily);
  // Copies at most LF_FACESIZE - 1 bytes; a longer name is cut, and the line after ends it in that
  // case.
  std::strncpy(font->lfFaceName, pszFaceName, LF_FACESIZE - 1);
  font->lfFaceName[LF_FACESIZE - 1] = '\0';
  return fonts().insert(std::move(font));
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  DeviceContext* context = findDeviceContext(dc);
  // Both handles are checked before anything changes, so a failed call keeps the earlier
  // selection.
  if (context == nullptr || fonts().find(object) == nullptr) return 0;
  const HGDIOBJ previous = context->selectedObject;
  context->selectedObject = object;
  return previous;
}

int GetObjectA(HGDIOBJ object, int bufferSize, void* buffer) {
  const LOGFONTA* font = fonts().find(object);
  // Copies the whole LOGFONTA or nothing; a larger buffer is accepted and its rest left untouched.
  if (font == nullptr || buffer == nullptr || bufferSize < static_cast<int>(sizeof(LOGFONTA))) return 0;
  std::memcpy(buffer, font, sizeof(LOGFONTA));
  return sizeof(LOGFONTA);
}

BOOL wglUseFontOutlinesA(HDC dc, DWORD first, DWORD count, DWORD listBase, FLOAT deviation, FLOAT extrusion,
                         int format, GLYPHMETRICSFLOAT* metrics) {
  const DeviceContext* context = findDeviceContext(dc);
  const LOGFONTA* font = context == nullptr ? nullptr : fonts().find(context->selectedObject);
  if (font == nullptr) {
    sayWhy("no font is selected into device context " + std::to_string(dc));
    return FALSE;
  }
  if (format != WGL_FONT_POLYGONS) {
    sayWhy("only WGL_FONT_POLYGONS glyphs are built");
    return FALSE;
  }
  // Written as a subtraction so that a huge count cannot wrap around: from code 32, a count of 224
  // ends at 255 and passes, while 225 is refused.
  if (count == 0 || first > 255 || count > 256 - first) {
    sayWhy("codes " + std::to_string(first) + " to " + std::to_string(first + count - 1) +
           " are not all single-byte codes");
    return FALSE;
  }
  std::string why;
  const std::optional<FontFile> file = matchFontFile(*font, why);
  FreeTypeFace face;
  if (!file || !face.open(*file, why)) {
    sayWhy("no outline font for " + describe(*font) + ": " + why);
    return FALSE;
  }
  // The faces' lists go with the context, like every list: the caller
  // deletes only the glyph lists it named.
  const GLuint faceBase = glGenLists(static_cast<GLsizei>(count));
  if (faceBase == 0) {
    sayWhy("no display lists are free for the glyphs' faces");
    return FALSE;
  }
  OutlineListBuilder builder(face.face(), deviation, extrusion);
  for (DWORD k = 0; k < count; ++k) {
    // Code, list, face list and metrics entry advance together: with first 32 and listBase 1000,
    // code 65 goes to list 1033 and metrics[33].
    builder.compile(first + k, listBase + k, faceBase + k, metrics == nullptr ? nullptr : metrics + k);
  }
  return TRUE;
}

}  // namespace win
