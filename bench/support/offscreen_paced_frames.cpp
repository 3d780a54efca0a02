#include "bench/support/offscreen_paced_frames.h"

#include <GL/gl.h>
#include <time.h>

#include <QEventLoop>
#include <QTimer>

#include "gl/font_module.h"
#include "platform/win/gl_context.h"
#include "scene/font_class.h"
#include "support/offscreen_gl.h"
#include "support/test_about.h"

namespace {

// The calling thread's own CPU time, finer than /proc's clock ticks.
double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// As the About window ends a frame before its swap: finished, so that the
// rasterising is not left to the next frame.
void drawFrame(fontClass& scene) {
  scene.renderAll();
  glFinish();
}

}  // namespace

OffscreenPacedFrames drawOffscreenPaced(QSize size, int intervalMs, int warmUp, int frames, int timeoutMs) {
  // The scene is made and drawn as the tests' offscreen scenes are; it
  // points FontModule's device and rendering context at its own, which
  // the About window's next opening points back at the window's.
  OffscreenGl gl(size);
  TestAbout about;
  fontClass scene(about);
  scene.Initialize();
  about.handOver(scene, TestAbout::defaultNames());
  for (int k = 0; k < warmUp; ++k) drawFrame(scene);

  OffscreenPacedFrames result;
  int drawn = 0;
  double startMs = 0.0;
  QEventLoop loop;
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  timer.setInterval(intervalMs);
  // From the end of the first tick's frame, as the window's count starts
  // after a frame: `frames` ticks, each an interval of the event loop and
  // a frame.
  QObject::connect(&timer, &QTimer::timeout, [&] {
    drawFrame(scene);
    if (++drawn == 1) startMs = threadCpuMs();
    if (drawn <= frames) return;
    result.callingMsPerFrame = (threadCpuMs() - startMs) / frames;
    result.complete = true;
    loop.quit();
  });
  QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
  timer.start();
  loop.exec();
  timer.stop();
  // The scene's lists and textures go with its context, current.
  win::wglMakeCurrent(gl.hdc(), FontModule::hRC);
  return result;
}
