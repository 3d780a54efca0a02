// The credit names of a run: the default five or a names file.
#pragma once

#include <QStringList>
#include <optional>
#include <string>

#include "scene/credit_names.h"
#include "tools/credits_render/render_problem.h"

namespace credits_render {

struct NamesResult {
  QStringList names;  // without the trailing empty element
  std::optional<Problem> problem;
};

// UTF-8, one name a line, LF or CRLF; a leading byte-order mark is skipped.
// An empty line is an empty name; a final line feed ends the last name and
// adds none. An unreadable file, invalid UTF-8, no names, or more names
// than the main window's list holds (kMaxCreditNames) is a failure.
NamesResult readNamesFile(const std::string& path);

// The array About.main receives: the names, then one empty string.
QStringList handOverArray(const QStringList& names);

}  // namespace credits_render
