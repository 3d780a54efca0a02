// Runs the tests inside a QApplication, on whatever display is set (the
// test command starts a virtual one), or on Wayland when the run is
// registered for it.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/pic_main_threads.h"
#include "platform/process/process_run.h"
#include "support/wayland_session.h"

int main(int argc, char** argv) {
  // Started as the programs start, the rasterizer threads chosen for the
  // screen the windows open on.
  platform::ProcessRun run;
  bool listingOnly = false;
  for (int k = 1; k < argc; ++k) listingOnly = listingOnly || std::strcmp(argv[k], "--gtest_list_tests") == 0;
  ::testing::InitGoogleTest(&argc, argv);
  if (listingOnly) return RUN_ALL_TESTS();
  moveToWaylandWhenAsked();
  // With no display server the tests that need none (the renderer's, which
  // draw in programs of their own) still run; the others fail, as before.
  // Only this process is put on Qt's offscreen platform, by its command
  // line: the programs it starts choose their own. The environment stays
  // as it is once Qt runs: Qt's threads read it as they start, and a
  // change made beside a read ends the process in getenv.
  const bool noDisplayServer = std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr &&
                               std::getenv("QT_QPA_PLATFORM") == nullptr;
  std::vector<char*> qtArguments(argv, argv + argc);
  static char platformOption[] = "-platform";
  static char offscreen[] = "offscreen";
  if (noDisplayServer) qtArguments.insert(qtArguments.end(), {platformOption, offscreen});
  int qtArgc = static_cast<int>(qtArguments.size());
  qtArguments.push_back(nullptr);
  // No display choice: the tests' is the offscreen platform above.
  const platform::StartSettings settings{.program = std::filesystem::path(argv[0]).filename().string(),
                                         .picture = picMainOnScreen()};
  if (!run.start<QApplication>(qtArgc, qtArguments.data(), settings)) return platform::kStartFailed;
  QApplication::setApplicationDisplayName(QStringLiteral("credits"));
  return run.end(RUN_ALL_TESTS());
}
