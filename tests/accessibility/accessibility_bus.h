// A D-Bus session of the test's own, and in it the accessibility bus that
// screen readers and programs meet on (at-spi2-core's, started on the
// first request for it, as on a desktop).
//
// The session bus runs without DISPLAY: the accessibility bus's launcher
// would otherwise name its bus on the X display's root window, where every
// other program on that display would find it and join. Its runtime
// folder is the session's own, so that its socket is no other run's.
#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <optional>

class AccessibilityBus {
 public:
  // Starts the session bus; started() says whether it runs.
  AccessibilityBus();
  ~AccessibilityBus();
  AccessibilityBus(const AccessibilityBus&) = delete;
  AccessibilityBus& operator=(const AccessibilityBus&) = delete;

  bool started() const { return !sessionAddress_.isEmpty(); }
  // The environment of a program that joins the session: `base` with the
  // session bus's address.
  QProcessEnvironment programEnvironment(QProcessEnvironment base) const;
  // Asks the session for the accessibility bus, as a screen reader does,
  // and connects to it; nothing when it cannot be had.
  std::optional<QDBusConnection> connectToAccessibilityBus();

 private:
  QTemporaryDir runtimeFolder_;
  QProcess daemon_;
  QString sessionAddress_;
};
