// Runs the tests inside a QApplication, on whatever display is set (the
// test command starts a virtual one), or on Wayland when the run is
// registered for it.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstring>

#include "platform/process_end.h"
#include "platform/software_renderer.h"
#include "support/wayland_session.h"

int main(int argc, char** argv) {
  // As the programs draw.
  platform::prepareSoftwareRenderer();
  bool listingOnly = false;
  for (int k = 1; k < argc; ++k) listingOnly = listingOnly || std::strcmp(argv[k], "--gtest_list_tests") == 0;
  ::testing::InitGoogleTest(&argc, argv);
  if (listingOnly) return RUN_ALL_TESTS();
  moveToWaylandWhenAsked();
  QApplication application(argc, argv);
  QApplication::setApplicationDisplayName(QStringLiteral("credits"));
  const int result = RUN_ALL_TESTS();
  platform::endBeforeWaylandTeardown(result);
  return result;
}
