// Runs the tests inside a QApplication, on whatever display is set (the
// test command starts a virtual one), or on Wayland when the run is
// registered for it.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <cstring>

#include "app/pic_main_threads.h"
#include "platform/process/process_end.h"
#include "platform/process/runtime_folder.h"
#include "platform/process/software_renderer.h"
#include "support/wayland_session.h"

int main(int argc, char** argv) {
  // As the programs draw: the heap here, the rasterizer threads once the
  // screen is known.
  platform::prepareSoftwareRenderer();
  bool listingOnly = false;
  for (int k = 1; k < argc; ++k) listingOnly = listingOnly || std::strcmp(argv[k], "--gtest_list_tests") == 0;
  ::testing::InitGoogleTest(&argc, argv);
  if (listingOnly) return RUN_ALL_TESTS();
  moveToWaylandWhenAsked();
  // With no display server the tests that need none (the renderer's, which
  // draw in programs of their own) still run; the others fail, as before.
  // Only this process is put on Qt's offscreen platform: the programs it
  // starts choose their own.
  const bool noDisplayServer = std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr &&
                               std::getenv("QT_QPA_PLATFORM") == nullptr;
  if (noDisplayServer) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // As the programs do, so that Qt has no runtime folder to warn about.
  platform::provideRuntimeFolder();
  QApplication application(argc, argv);
  chooseRasterizerThreadsForPicMain();
  if (noDisplayServer) unsetenv("QT_QPA_PLATFORM");
  QApplication::setApplicationDisplayName(QStringLiteral("credits"));
  const int result = RUN_ALL_TESTS();
  platform::endBeforeWaylandTeardown(result);
  return result;
}
