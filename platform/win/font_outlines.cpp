/*
 * Keeps logical fonts behind handles and turns the one selected into a device context into GL
 * display lists, one for each character code. The order of calls is CreateFontA, SelectObject,
 * then wglUseFontOutlinesA, which finds the font through the device context, opens a matching font
 * file and compiles the prepared solids. The same solids are also handed to the outline-text code
 * under the block's first list number. Calls that fail give their reason to reportFailure, except
 * DeleteObject, which only returns FALSE.
 */
#include "platform/win/font_outlines.h"

#include <GL/gl.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "glyphs/font_face.h"
#include "glyphs/glyph_preparation.h"
#include "platform/text/outline_text.h"
#include "platform/win/code_page.h"
#include "platform/win/device_context.h"
#include "platform/win/failure_report.h"
#include "platform/win/font_request.h"
#include "platform/win/handle_table.h"

namespace win {

namespace {

HandleTable<LOGFONTA>& fonts() {
  static HandleTable<LOGFONTA> table;
  return table;
}

// An empty screen needs a cause that can be found; nothing else reports it.
void sayWhy(const std::string& why) { reportFailure("wglUseFontOutlinesA", why); }

// The engine's codes are this platform's ANSI codes.
std::optional<char32_t> ansiCharacter(std::uint32_t code) { return ansiCodeToUnicode(static_cast<BYTE>(code)); }

GLYPHMETRICSFLOAT windowsMetrics(const glyphs::GlyphMetrics& em) {
  GLYPHMETRICSFLOAT metrics{};
  metrics.gmfBlackBoxX = em.blackBoxWidth;
  metrics.gmfBlackBoxY = em.blackBoxHeight;
  metrics.gmfptGlyphOrigin.x = em.originX;
  metrics.gmfptGlyphOrigin.y = em.originY;
  metrics.gmfCellIncX = em.advanceX;
  metrics.gmfCellIncY = em.advanceY;
  return metrics;
}

// One glyph's list: its solid, then the advance.
void compileGlyph(const glyphs::PreparedGlyph& glyph, DWORD code, GLuint list) {
  // A failed outline is reported but does not stop the block: its list is still compiled with the
  // advance, so the glyphs after it keep their places.
  if (!glyph.tessellated) {
    sayWhy("the outline of code " + std::to_string(code) + " cannot be tessellated; its list draws nothing");
  }
  glNewList(list, GL_COMPILE);
  glyph.mesh.drawSolid();
  // The move is recorded in the list, so lists called one after another each start where the
  // previous advance ended. The matrix stays moved after the last one, and a caller that needs the
  // old position must save it.
  glTranslatef(glyph.metrics.advanceX, 0.0F, 0.0F);
  glEndList();
}

// Built by appending: GCC 12 at -O3 takes a string literal put in front of
// a temporary string for an overlapping copy (-Wrestrict) where there is none.
std::string describe(const LOGFONTA& font) {
  std::string text = "\"";
  // The length is bounded by the array, so a name that fills it without a terminator is not read
  // past its end.
  text.append(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE));
  text += "\" weight ";
  text += std::to_string(font.lfWeight);
  return text;
}

}  // namespace

HFONT CreateFontA(int cHeight, int cWidth, int cEscapement, int cOrientation, int cWeight, DWORD bItalic,
                  DWORD bUnderline, DWORD bStrikeOut, DWORD iCharSet, DWORD iOutPrecision, DWORD iClipPrecision,
                  DWORD iQuality, DWORD iPitchAndFamily, const CHAR* pszFaceName) {
  if (pszFaceName == nullptr) {
    reportFailure("CreateFontA", "no face name is given");
    return 0;
  }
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
  // A longer name is cut to LF_FACESIZE - 1 characters, and the next line ends it in every case.
  std::strncpy(font->lfFaceName, pszFaceName, LF_FACESIZE - 1);
  font->lfFaceName[LF_FACESIZE - 1] = '\0';
  return fonts().insert(std::move(font));
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  DeviceContext* context = findDeviceContext(dc);
  if (context == nullptr || fonts().find(object) == nullptr) {
    reportFailure("SelectObject", context == nullptr ? namesNothing("device context", dc) : namesNothing("font", object));
    return 0;
  }
  // The caller gets the earlier handle so that it can select it back. The first selection returns
  // 0, as a failure does, but only the failure is reported.
  const HGDIOBJ previous = context->selectedObject;
  context->selectedObject = object;
  return previous;
}

int GetObjectA(HGDIOBJ object, int bufferSize, void* buffer) {
  const LOGFONTA* font = fonts().find(object);
  if (font == nullptr || buffer == nullptr || bufferSize < static_cast<int>(sizeof(LOGFONTA))) {
    reportFailure("GetObjectA", font == nullptr ? namesNothing("font", object) : "the buffer cannot hold a LOGFONTA");
    return 0;
  }
  // The caller gets a copy, so changing the buffer leaves the stored font as it was.
  std::memcpy(buffer, font, sizeof(LOGFONTA));
  return sizeof(LOGFONTA);
}

BOOL DeleteObject(HGDIOBJ object) { return fonts().erase(object) ? TRUE : FALSE; }

std::size_t liveFonts() { return fonts().size(); }

BOOL wglUseFontOutlinesA(HDC dc, DWORD first, DWORD count, DWORD listBase, FLOAT deviation, FLOAT extrusion,
                         int format, GLYPHMETRICSFLOAT* metrics) {
  const DeviceContext* context = findDeviceContext(dc);
  // The device context holds only the font's handle, so the font is looked up anew here. An
  // unknown device context leaves by the same failure as a font that is not found.
  const LOGFONTA* font = context == nullptr ? nullptr : fonts().find(context->selectedObject);
  if (font == nullptr) {
    sayWhy("no font is selected into device context " + std::to_string(dc));
    return FALSE;
  }
  if (format != WGL_FONT_POLYGONS) {
    sayWhy("only WGL_FONT_POLYGONS glyphs are built");
    return FALSE;
  }
  // Testing first > 255 beforehand keeps 256 - first from wrapping, and comparing count with that
  // difference avoids a sum that could overflow. With first 32, a count of 224 passes (codes 32 to
  // 255) and 225 is refused.
  if (count == 0 || first > 255 || count > 256 - first) {
    sayWhy("codes " + std::to_string(first) + " to " + std::to_string(first + count - 1) +
           " are not all single-byte codes");
    return FALSE;
  }
  std::string why;
  const std::optional<glyphs::FontFile> file = glyphs::matchFontFile(faceRequestOf(*font), why);
  glyphs::FreeTypeFace face;
  // The face is opened only when a file was matched; both steps share `why` for the message below.
  if (!file || !face.open(*file, why)) {
    sayWhy("no outline font for " + describe(*font) + ": " + why);
    return FALSE;
  }
  // The lists are compiled in code order as the solids come ready.
  glyphs::GlyphPreparation prepared(face.face(), ansiCharacter, first, count, deviation, extrusion);
  // Every refusal comes before this point, so a FALSE return has compiled no list.
  std::vector<platform::KeptGlyph> kept(count);
  for (DWORD k = 0; k < count; ++k) {
    glyphs::PreparedGlyph& glyph = prepared.glyph(k);
    // The caller's array is optional and is indexed from 0, not by code, so it needs room for
    // `count` entries.
    if (metrics != nullptr) metrics[k] = windowsMetrics(glyph.metrics);
    // Lists are numbered by offset from the first code: with first 32 and listBase 1000, code 65
    // goes into list 1033.
    compileGlyph(glyph, first + k, listBase + k);
    kept[k] = platform::keptGlyph(glyph.mesh, glyph.metrics.advanceX);
  }
  // Handed over only after the loop, when every entry is filled; entry k belongs to list listBase
  // + k.
  platform::keepOutlineGlyphs(listBase, std::move(kept));
  return TRUE;
}

}  // namespace win
