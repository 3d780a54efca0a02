// In an offscreen run the scene's error reports go to stderr instead of a
// message box, and rendering goes on.
#pragma once

namespace credits_render {

class ProgressBar;

// Routes ShowError to stderr, one line per message; a progress bar, if
// given, is wiped first so the message stands on its own line.
void reportShowErrorsOnStderr(ProgressBar* progress);

}  // namespace credits_render
