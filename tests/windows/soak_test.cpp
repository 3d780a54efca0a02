// Opening and closing the About window many times, a few frames each, by
// the three close paths in turn: nothing of a showing stays behind.
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <GL/gl.h>

#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <cstddef>
#include <fstream>

#include "platform/process/sanitizer_build.h"
#include "platform/win/device_context.h"
#include "platform/win/font_outlines.h"
#include "platform/win/gl_context.h"
#include "scene/scene_probe.h"
#include "windows_fixture.h"

namespace {

constexpr int kOpenings = 200;
constexpr int kFramesPerShowing = 3;
constexpr long kGrowthSlack = 2L * 1024 * 1024;

long residentBytes() {
  long pages = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

// What our code and the libraries it calls hold on the heap, every arena.
long heapBytes() {
  // Freed memory the allocator still holds is not a leak.
  malloc_trim(0);
  const struct mallinfo2 info = mallinfo2();
  return static_cast<long>(info.uordblks + info.hblkhd);
}

void closeByPath(WindowsTest& t, int opening) {
  switch (opening % 3) {
    case 0:
      QTest::mouseClick(t.aboutWindow().Command1, Qt::LeftButton);
      break;
    case 1:
      QTest::keyClick(t.aboutWindow().windowHandle(), Qt::Key_Escape);
      break;
    default:
      t.aboutWindow().close();
      break;
  }
}

using Soak = WindowsTest;

TEST_F(Soak, TwoHundredShowingsLeaveNoContextNoSurfaceNoGlErrorAndNoHeapGrowth) {
  long residentAfterTenth = 0;
  long heapAfterTenth = 0;
  for (int opening = 1; opening <= kOpenings; ++opening) {
    SCOPED_TRACE("opening " + std::to_string(opening));
    About& about = openAbout();
    ASSERT_TRUE(about.isLoaded());
    // The fastest interval keeps the frames' pacing short.
    aboutWindow().HScroll1->setValue(1);
    const long before = about.framesDrawn();
    for (int frame = 0; frame < kFramesPerShowing; ++frame) {
      about.Timer1_Timer();
      ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "frame " << frame;
    }
    ASSERT_EQ(about.framesDrawn(), before + kFramesPerShowing);
    // The window's own surface takes the copy of the header.
    ASSERT_TRUE(SceneProbe::headerCopiedBack(*about.sceneObject()));

    closeByPath(*this, opening);
    runDeferredDeletes();
    ASSERT_FALSE(about.isLoaded());
    ASSERT_TRUE(mainWindow().isEnabled());
    ASSERT_EQ(win::liveRenderingContexts(), 0U);
    ASSERT_EQ(win::liveDeviceContexts(), 0U);
    // The scene keeps the font of its last set-up until the next one.
    ASSERT_LE(win::liveFonts(), 1U);
    if (opening == 10) {
      heapAfterTenth = heapBytes();
      residentAfterTenth = residentBytes();
    }
  }
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  // AddressSanitizer holds freed memory back on purpose and has its own
  // allocator, so these figures say nothing there; LeakSanitizer speaks for
  // that build instead.
  if (platform::kAddressSanitized) return;
  const long heapAfterLast = heapBytes();
  const long residentAfterLast = residentBytes();
  // The bound is on the heap. Resident size is printed, not bounded: it
  // also counts pages outside the heap that Mesa keeps for the code
  // llvmpipe compiles for each new context, and from run to run it grew by
  // 1.2 to 2.7 MiB over these 190 openings (by 1.4 MiB with softpipe).
  EXPECT_LE(heapAfterLast - heapAfterTenth, kGrowthSlack)
      << "heap after the 10th closing " << heapAfterTenth << " bytes, after the 200th " << heapAfterLast;
  std::printf("after the 10th closing: resident %ld, heap %ld bytes; after the 200th: resident %ld, heap %ld bytes\n",
              residentAfterTenth, heapAfterTenth, residentAfterLast, heapAfterLast);
}

}  // namespace
