// The files a run is writing and has not yet put in place. A run that is
// ended at once (a second stop signal, or one before the drawing began)
// removes them before it exits, from whichever thread sees the signal.
#pragma once

#include <string>

namespace credits_render::unfinished_files {

void add(const std::string& path);
void forget(const std::string& path);
// A folder of the run's own (an export's segments), removed with all it
// holds; forgotten as a file is.
void addFolder(const std::string& path);
// Removes a folder added and forgets it, in one step that a removeAll
// from another thread comes wholly before or after: two removals at once
// each fail on what the other removed, and leave the folder.
void removeFolder(const std::string& path);
// Removes every file still listed, and forgets them.
void removeAll();

}  // namespace credits_render::unfinished_files
