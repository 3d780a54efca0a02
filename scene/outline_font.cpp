// The outline font: glyph lists and text printing.
#include <GL/gl.h>

#include <cstdint>

#include "gl/font_module.h"
#include "platform/text/outline_text.h"
#include "platform/win/font_outlines.h"
#include "platform/win/version_query.h"
#include "scene/font_class.h"
#include "scene/print_codes.h"

namespace {

constexpr GLsizei kFontLists = 256;

// The frame prints its strings on every tick; a failing one is reported
// once per showing (`reported` is cleared at set-up), not in a box thirty
// times a second.
void reportPrintError(QSet<QString>& reported, const QString& text) {
  if (reported.contains(text)) return;
  reported.insert(text);
  FontModule::ShowError(QStringLiteral("hier in de glPrint sub ontstaat een error"));
}

}  // namespace

void fontClass::createOutlineFont() {
  win::OSVERSIONINFOA version{};
  version.dwOSVersionInfoSize = sizeof(win::OSVERSIONINFOA);
  win::GetVersionExA(&version);
  const win::DWORD charset =
      version.dwPlatformId == win::VER_PLATFORM_WIN32_WINDOWS ? win::RUSSIAN_CHARSET : win::DEFAULT_CHARSET;

  fontBase = static_cast<std::int32_t>(glGenLists(kFontLists));
  // The last showing's font went with its picture area; without this every
  // opening would leave one behind.
  deleteFontObject();
  const win::HFONT font = win::CreateFontA(-24, 0, 0, 0, win::FW_BOLD, 0, 0, 0, charset, win::OUT_TT_PRECIS,
                                           win::CLIP_DEFAULT_PRECIS, win::ANTIALIASED_QUALITY, 0, "Arial");
  win::SelectObject(FontModule::hDC, font);
  font_ = font;
  // Every code of the block, 255 too: it is the letter я in Windows-1251,
  // and a name that has it would lose the letter and the space it takes.
  win::wglUseFontOutlinesA(FontModule::hDC, 0, static_cast<win::DWORD>(kFontLists), static_cast<win::DWORD>(fontBase),
                           0.0F, 0.2F, win::WGL_FONT_POLYGONS, nullptr);
}

void fontClass::deleteFontObject() {
  if (font_ != 0) win::DeleteObject(font_);
  font_ = 0;
}

void fontClass::deleteOutlineFont() {
  deleteFontObject();
  // A scene that was never set up has no block; deleting from list 0 would
  // take lists that belong to others.
  if (fontBase == 0) return;
  platform::forgetOutlineGlyphs(static_cast<GLuint>(fontBase));
  glDeleteLists(static_cast<GLuint>(fontBase), kFontLists);
}

void fontClass::glPrint(const QString& text) { printText(text, true); }

bool fontClass::printText(const QString& text, bool drawn) {
  if (printWatcher_) printWatcher_(text);

  const PrintCodes codes = printCodes(text);
  if (codes.outcome == PrintCodes::Outcome::Error) {
    reportPrintError(reportedPrintErrors_, text);
    return false;
  }
  if (codes.outcome == PrintCodes::Outcome::Nothing || !drawn) return true;

  drawCodes(codes.codes.data(), codes.count);
  return true;
}

// The glyphs of a text go as one draw; a code whose list is one of the
// scene's own (a control code, font_class.h) is called as the list it now
// is, between the runs of glyphs before and after it.
void fontClass::drawCodes(const std::uint8_t* codes, int count) {
  const auto base = static_cast<GLuint>(fontBase);
  int runStart = 0;
  for (int k = 0; k <= count; ++k) {
    const bool sceneList = k < count && base + codes[k] <= kSceneLists;
    if (k < count && !sceneList) continue;
    drawGlyphRun(codes + runStart, k - runStart);
    if (sceneList) {
      glCallList(base + codes[k]);
      // What the list draws cannot be told here; the backdrop's own lies
      // on the far plane.
      textsAtDepthOne_.addAnywhere();
    }
    runStart = k + 1;
  }
}

void fontClass::drawGlyphRun(const std::uint8_t* codes, int count) {
  if (count == 0) return;
  const auto base = static_cast<GLuint>(fontBase);
  const platform::OutlineDraw draw = platform::drawOutlineGlyphs(base, codes, count);
  if (draw.drawn) {
    textsAtDepthOne_.add(draw.depthOne);
    return;
  }
  // Glyphs called as lists say nothing of where they land.
  textsAtDepthOne_.addAnywhere();
  glPushAttrib(GL_LIST_BIT);
  glListBase(base);
  glCallLists(count, GL_UNSIGNED_BYTE, codes);
  glPopAttrib();
}
