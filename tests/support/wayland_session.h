// The headless Weston that the test command starts beside the virtual X
// display (tools/on_virtual_display.sh). It is named in variables of our
// own, CREDITS_WAYLAND_DISPLAY (its socket) and CREDITS_WAYLAND_RUNTIME_DIR
// (the folder the socket is in), so that the tests stay on X unless they
// ask for Wayland: a test program whose ctest registration sets
// CREDITS_TEST_ON_WAYLAND=1 runs all its cases there, and a test moves
// one of its subprocesses there with onWayland().
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <optional>

struct WaylandSession {
  QString display;
  QString runtimeDir;
};

// The session the test command started; none when the tests run without it
// (ctest by hand).
std::optional<WaylandSession> waylandSession();

// Why a Wayland test skips when there is no session.
extern const char* const kNoWaylandSession;

// `environment` with the Qt programs started in it on `session`.
QProcessEnvironment onWayland(QProcessEnvironment environment, const WaylandSession& session);

// For the test programs' main, before the QApplication is made: when this
// run is registered to run on Wayland, points Qt at the session, or, with
// no session, makes every test of the run skip with kNoWaylandSession.
void moveToWaylandWhenAsked();
