// Starting Qt's platform without its fatal errors. When Qt can start none
// of the platforms in its list (a plugin it does not have, one that fails
// to start), it ends the process with SIGABRT after several lines on
// stderr; when a platform starts without a screen (linuxfb with no frame
// buffer), the first window Qt makes aborts the same way. While the
// application object is made, Qt's messages are held back here: on either
// failure the run ends with exit status 1 and one line that names what
// was tried and what Qt said; otherwise they are passed on as Qt would
// have written them.
#pragma once

#include <string>

namespace platform {

class PlatformStart {
 public:
  // `program` begins the one line ("credits"), `asked` is the platform list
  // Qt is given (platformsAsked; empty for Qt's own choice). Make it right
  // before the application object; one at a time.
  PlatformStart(std::string program, std::string asked);
  // Passes on what is still held back.
  ~PlatformStart();
  PlatformStart(const PlatformStart&) = delete;
  PlatformStart& operator=(const PlatformStart&) = delete;

  // Call once the application object is made. When the platform started
  // with no screen, ends the run with the one line, what Qt said of the
  // start included; else passes on the messages held back.
  void finish();
};

}  // namespace platform
