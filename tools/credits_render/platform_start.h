// Starting Qt's platform without its fatal error. When Qt can start none
// of the platforms in its list (a plugin it does not have, one that fails
// to start), it ends the process with SIGABRT after several lines on
// stderr. While the application object is made, Qt's messages are held
// back here: on that fatal error the run ends with exit status 1 and one
// line that names what was tried and what Qt said; otherwise they are
// passed on as Qt would have written them.
#pragma once

namespace credits_render {

class PlatformStart {
 public:
  PlatformStart();
  // Passes on the messages held back, once the platform has started.
  ~PlatformStart();
  PlatformStart(const PlatformStart&) = delete;
  PlatformStart& operator=(const PlatformStart&) = delete;
};

}  // namespace credits_render
