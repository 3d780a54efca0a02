// In an offscreen run the scene's error reports and the platform's reasons
// for failed calls go to stderr, and rendering goes on.
#pragma once

namespace credits_render {

class ProgressBar;

// For its lifetime, routes ShowError and the platform's failure reasons to
// stderr, one line per message, each starting "credits-render: "; the
// progress bar, if given, is wiped first so the message stands on its own
// line. Afterwards they still go to stderr, but never to a bar that no
// longer exists.
class ErrorsOnStderr {
 public:
  explicit ErrorsOnStderr(ProgressBar* progress);
  ~ErrorsOnStderr();
  ErrorsOnStderr(const ErrorsOnStderr&) = delete;
  ErrorsOnStderr& operator=(const ErrorsOnStderr&) = delete;
};

}  // namespace credits_render
