// In an offscreen run the scene's error reports and the platform's reasons
// for failed calls go to stderr, and rendering goes on.
#pragma once

namespace credits_render {

class ProgressBar;

// Routes ShowError and the platform's failure reasons to stderr, one line
// per message, each starting "credits-render: "; a progress bar, if given,
// is wiped first so the message stands on its own line.
void reportErrorsOnStderr(ProgressBar* progress);

}  // namespace credits_render
