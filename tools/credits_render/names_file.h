// The credit names of a run: the default five or a names file.
#pragma once

#include <QStringList>
#include <optional>
#include <string>

#include "tools/credits_render/render_problem.h"

namespace credits_render {

// The main window's list holds at most this many entries: its count is a
// 16-bit signed number.
constexpr int kMaxNames = 32767;

struct NamesResult {
  QStringList names;  // without the trailing empty element
  std::optional<Problem> problem;
};

// The five names the main window starts with.
QStringList defaultNames();

// UTF-8, one name a line, LF or CRLF; a leading byte-order mark is skipped.
// An empty line is an empty name; a final line feed ends the last name and
// adds none. An unreadable file, invalid UTF-8, no names or more than
// kMaxNames names is a failure.
NamesResult readNamesFile(const std::string& path);

// The array About.main receives: the names, then one empty string.
QStringList handOverArray(const QStringList& names);

}  // namespace credits_render
