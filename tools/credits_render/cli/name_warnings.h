// Telling the user which names of a names file will not be drawn as
// written (scene/name_losses.h says what is lost and why). The frames are
// drawn as they are all the same; with --strict the run stops instead.
#pragma once

#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "tools/credits_render/cli/problem.h"

namespace credits_render {

// One line for each loss of each name, in the file's order:
// "names file FILE, line N: ...". A name's line is its place from 1.
std::vector<std::string> nameWarnings(const QStringList& names, const std::string& path);

// Reports the warnings on stderr; with strict each is an error, and a
// failure is returned when there was any.
std::optional<Problem> warnAboutNames(const QStringList& names, const std::string& path, bool strict);

}  // namespace credits_render
