// Fonts and outline glyph lists: CreateFontA, SelectObject, GetObjectA and
// wglUseFontOutlinesA.
//
// A font is a record of what was asked for, as on Windows; the face behind
// it is found when glyphs are built: fontconfig's best match for the face
// name, weight, slant and character set, loaded with FreeType. The glyph
// engine (glyphs/) makes the solids; this adapter speaks the Windows
// records and compiles the solids into display lists.
#pragma once

#include <cstddef>

#include "platform/win/windows_types.h"

namespace win {

inline constexpr int WGL_FONT_LINES = 0;
inline constexpr int WGL_FONT_POLYGONS = 1;

struct POINTFLOAT {
  FLOAT x;
  FLOAT y;
};

// Placement of one outline glyph, in em units.
struct GLYPHMETRICSFLOAT {
  FLOAT gmfBlackBoxX;
  FLOAT gmfBlackBoxY;
  POINTFLOAT gmfptGlyphOrigin;
  FLOAT gmfCellIncX;
  FLOAT gmfCellIncY;
};
static_assert(sizeof(GLYPHMETRICSFLOAT) == 24);

// Records the request; the face is matched later. A face name longer than
// 31 characters is cut, as the record holds no more. 0 when faceName is
// null.
HFONT CreateFontA(int cHeight, int cWidth, int cEscapement, int cOrientation, int cWeight, DWORD bItalic,
                  DWORD bUnderline, DWORD bStrikeOut, DWORD iCharSet, DWORD iOutPrecision, DWORD iClipPrecision,
                  DWORD iQuality, DWORD iPitchAndFamily, const CHAR* pszFaceName);

// Selects a font into a device context and returns the object selected
// before (0 when there was none). Returns 0 and changes nothing when either
// handle names nothing.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);

// Copies a font's LOGFONTA into `buffer` when it holds at least that many
// bytes; returns the number of bytes copied, 0 for an unknown handle or a
// short buffer.
int GetObjectA(HGDIOBJ object, int bufferSize, void* buffer);

// Deletes a font. A device context that still has it selected then has
// none: its handle names nothing. FALSE for an unknown handle.
BOOL DeleteObject(HGDIOBJ object);

// How many fonts are made and not deleted.
std::size_t liveFonts();

// Builds display lists listBase + k for the codes first + k, k < count, from
// the font selected into dc; a code is an ANSI code (platform/win/code_page.h).
// Each list draws the glyph as a solid: the front face at z = 0 with normal
// +z, the back face at z = -extrusion with normal -z, and side walls with
// outward normals, the em square scaled to 1.0 (glyphs/glyph_mesh.h).
// Curves are flattened to within `deviation` em (0: one design unit). The
// list ends by translating x by the glyph's advance and changes no other GL
// state but the current normal. Needs a current context.
//
// Returns FALSE, builds nothing and says why through reportFailure when no
// face can be loaded, when dc has no font, for any format but
// WGL_FONT_POLYGONS, and for codes above 255. `metrics`, when given, receives count records.
BOOL wglUseFontOutlinesA(HDC dc, DWORD first, DWORD count, DWORD listBase, FLOAT deviation, FLOAT extrusion,
                         int format, GLYPHMETRICSFLOAT* metrics);

}  // namespace win
