// What a credit name loses on its way to the screen, found before it is
// drawn, so that the user can be told: the renderer warns when it reads a
// names file, the main window when a name is added. What is drawn is not
// changed by this; it only says what glPrint will do.
//
// glPrint draws each UTF-16 code unit as the glyph of its Windows-1251
// code (platform/win/code_page.h), so a character the code page lacks is drawn
// as its base letter or as "?", and a character outside the Basic
// Multilingual Plane, two code units, as two. It draws nothing at all for
// a text longer than its buffer: a credit line is its prefix and the name.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "scene/credit_names.h"
#include "scene/print_codes.h"

struct LostCharacter {
  char32_t character = 0;  // a lone surrogate stands as itself
  QString drawnAs;         // "e", "?", or "??" for a pair of code units
};

struct NameLosses {
  QString name;
  QString drawnAs;                       // the name as it will show
  std::vector<LostCharacter> characters; // each once, in order of appearance
  QString prefix;
  qsizetype lineLength = 0;              // prefix and name, in code units
  bool lineTooLong = false;              // the column shows nothing for it
  bool nameTooLong = false;              // nor does the bouncing name

  bool any() const { return !characters.empty() || lineTooLong; }
};

// The most code units glPrint draws in one text.
inline constexpr qsizetype kMostDrawnCharacters = PrintCodes::kBufferBytes;

NameLosses nameLosses(const QString& name, qsizetype position);

// One sentence for each kind of loss (characters, length), none when
// nothing is lost.
QStringList lossDescriptions(const NameLosses& losses);
