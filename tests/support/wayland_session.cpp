/*
 * Finds the test compositor through environment variables and directs Qt to it, either in a copied
 * environment for a subprocess or in this process's own. Both routes set the same three variables,
 * so a change to one belongs in the other too.
 */
#include "support/wayland_session.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// An unset variable gives an empty string, so callers treat unset and empty alike.
QString variable(const char* name) { return QString::fromLocal8Bit(std::getenv(name)); }

class SkipEveryTest final : public ::testing::Environment {
 public:
  // A skip raised in a global environment's SetUp keeps every test body from running.
  void SetUp() override { GTEST_SKIP() << kNoWaylandSession; }
};

}  // namespace

const char* const kNoWaylandSession =
    "no Wayland compositor for the tests: CREDITS_WAYLAND_DISPLAY and CREDITS_WAYLAND_RUNTIME_DIR are not set "
    "(tools/on_virtual_display.sh starts a headless Weston and sets them; make test runs the tests through it)";

std::optional<WaylandSession> waylandSession() {
  WaylandSession session{variable("CREDITS_WAYLAND_DISPLAY"), variable("CREDITS_WAYLAND_RUNTIME_DIR")};
  // Half a session is no session: the socket name is of use only with its folder.
  if (session.display.isEmpty() || session.runtimeDir.isEmpty()) return std::nullopt;
  return session;
}

QProcessEnvironment onWayland(QProcessEnvironment environment, const WaylandSession& session) {
  environment.insert(QStringLiteral("WAYLAND_DISPLAY"), session.display);
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), session.runtimeDir);
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
  return environment;
}

void moveToWaylandWhenAsked() {
  if (variable("CREDITS_TEST_ON_WAYLAND") != QLatin1String("1")) return;
  const std::optional<WaylandSession> session = waylandSession();
  // GoogleTest owns the registered environment and deletes it.
  if (!session) {
    ::testing::AddGlobalTestEnvironment(new SkipEveryTest);
    return;
  }
  setenv("WAYLAND_DISPLAY", qPrintable(session->display), 1);
  setenv("XDG_RUNTIME_DIR", qPrintable(session->runtimeDir), 1);
  setenv("QT_QPA_PLATFORM", "wayland", 1);
}
