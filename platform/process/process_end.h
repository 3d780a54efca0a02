// The end of a process that ran Qt.
//
// Qt 6.4's Wayland client can hang for ever while the application object
// is destroyed: the display's destructor waits for its event thread, and
// that thread waits in wl_display_read_events for a read that the main
// thread had prepared and never finishes. Seen at the end of test runs on
// a headless Weston, after every window was gone; X11 has no such wait.
// So on Wayland the process ends before that tear-down, once everything
// of its own is destroyed; its output is flushed and, in the sanitizer
// build, its leaks are checked first, as the normal exit would do.
#pragma once

namespace platform {

// Call with the application object still alive, right before it goes. On
// Wayland it ends the process with `status`; elsewhere it returns.
void endBeforeWaylandTeardown(int status);

}  // namespace platform
