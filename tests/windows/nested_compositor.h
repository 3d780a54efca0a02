// A Wayland compositor that runs as a window on the X display the tests
// have to themselves (tools/on_virtual_display.sh --own-display) and
// fills it: Weston's X11 back end under its desktop or its kiosk shell,
// or mutter nested. The X server's pointer and buttons are the
// compositor's, so input sent through XTest reaches the Wayland clients
// as a user's does, and the X screen shows what the compositor shows.
//
// Weston draws with pixman, so that the screen holds the clients' pixels
// as they are, with nothing on its desktop that moves or fades (no clock,
// no animations): whatever repaints the screen is the clients'.
#pragma once

#include <QProcess>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <optional>

#include "support/wayland_session.h"

class NestedCompositor {
 public:
  enum class Kind { WestonDesktop, WestonKiosk, Mutter };

  // Starts one with an output of `size`, and waits until it takes clients.
  NestedCompositor(Kind kind, QSize size);
  // Ends it and whatever it started.
  ~NestedCompositor();
  NestedCompositor(const NestedCompositor&) = delete;
  NestedCompositor& operator=(const NestedCompositor&) = delete;

  // Where its clients connect; none when it did not start.
  const std::optional<WaylandSession>& session() const { return session_; }
  // What it said, for a failure's message.
  QString log() const;

  // Whether the program it is made of is installed.
  static bool installed(Kind kind);

 private:
  QStringList command(Kind kind, QSize size) const;

  QTemporaryDir runtime_;
  QProcess process_;
  std::optional<WaylandSession> session_;
};
