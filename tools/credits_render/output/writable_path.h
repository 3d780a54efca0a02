// Up-front checks that a run's outputs can be written, so that a bad path
// stops the run before any frame is rendered. A path is the bytes it was
// given, never decoded as text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/credits_render/cli/problem.h"

namespace credits_render {

// Makes the directory (and its parents) if missing, then creates and
// removes a file in it: permission bits alone do not tell, for instance on
// a read-only mount or for root. The folders it made are added to `made`,
// outermost first.
std::optional<Problem> prepareWritableDirectory(const std::string& dir, const std::string& what,
                                                std::vector<std::string>* made = nullptr);

// A file that exists must open for writing (a device may: /dev/stdout; a
// FIFO only while something reads it); else its directory must take a new
// file. Nothing is created or changed.
std::optional<Problem> checkWritableFile(const std::string& path, const std::string& what);

}  // namespace credits_render
