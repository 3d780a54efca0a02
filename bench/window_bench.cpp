// The About window on the display: how long it takes to open, how evenly
// its timer presents frames, and what it costs the CPU running and stopped.
//
// - open: from the About button's click until the click's handler returns,
//   which is the end of the load sequence (window shown, scene set up,
//   names handed over); the window is closed with its Close button, out of
//   the time. The floor is the click of a button that opens an empty window
//   of the same size with a current GL context where picMain would be.
// - pacing: 300 intervals between presented frames at the default 33 ms.
//   The first frame after the load starts the count: the timer started
//   while the window was being made, so the interval before it measures
//   the load, not the timer.
// - CPU: process CPU time per wall time over those same frames, and over
//   an idle spell after Check1 has stopped the animation. The running
//   figure is also split, over as many frames after the first 130 of the
//   opening: the thread that issues the GL calls, and the driver's
//   rasterizer threads.
// - the window's frame against the offscreen one: the calling thread's CPU
//   time per frame over those frames after the first 130, against the same
//   frames drawn offscreen at the same size and pace
//   (offscreen_paced_frames.h), after the window has closed. What the
//   window adds is its framebuffer, its swap and the events of a shown
//   window; the target is 1.15.
//
// On a scaled screen (QT_SCALE_FACTOR=2 or 3, in a process of its own,
// since the rasterizer threads are chosen once per process) only the
// pacing and its CPU are measured, under keys ending in _scale2 or
// _scale3, with the threads the program would choose there.
#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QPushButton>
#include <QSize>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/about.h"
#include "app/about_window.h"
#include "app/display_choice.h"
#include "app/main_window.h"
#include "app/on_screen_pic_main.h"
#include "app/pic_main_threads.h"
#include "bench/support/bench_program.h"
#include "bench/support/empty_gl_window.h"
#include "bench/support/offscreen_paced_frames.h"
#include "bench/support/pacing.h"
#include "bench/support/presented_frames.h"
#include "bench/support/process_clock.h"
#include "gl/font_module.h"
#include "platform/process/process_run.h"
#include "support/message_sink.h"

namespace {

constexpr int kOpenIterations = 5;
constexpr int kOpenRepetitions = 4;
constexpr double kIntervalMs = AboutWindow::kTimerInterval;
constexpr std::size_t kPacedIntervals = 300;
constexpr int kIdleMs = 5000;
constexpr int kSettleMs = 40;
constexpr int kFramesTimeoutMs = 60000;
// Mesa compiles its code for each new combination of GL state on first
// use, in each context, on the calling thread: each opening's first
// frames pay for that, as do an offscreen scene's. Both frames' costs are
// taken after these, so that they compare the frames themselves.
constexpr int kWarmUpFrames = 130;
// The window's frames and the offscreen ones are taken in turns (the
// repetitions of the benchmarks are interleaved), so that both meet the
// machine's load alike, and the ratio is that of their medians.
constexpr int kFrameRepetitions = 3;

// Lets the display catch up between openings, and runs the deferred
// deletions of closed windows.
void settle() { QTest::qWait(kSettleMs); }

// A window with one button that opens the floor's empty window.
class FloorLauncher {
 public:
  FloorLauncher() : open_(new QPushButton(QStringLiteral("Open"), &window_)) {
    QObject::connect(open_, &QPushButton::clicked, [this] { opened_ = std::make_unique<EmptyGlWindow>(); });
    window_.show();
  }
  void open() { QTest::mouseClick(open_, Qt::LeftButton); }
  void close() { opened_.reset(); }

 private:
  QWidget window_;
  QPushButton* open_;
  std::unique_ptr<EmptyGlWindow> opened_;
};

class WindowBench {
 public:
  WindowBench() {
    FontModule::setErrorSink(messagesTo([this](const QString& message) { errors_ += message.toStdString() + "; "; }));
    main_->show();
    settle();
    // The first opening makes the About object and its scene, and loads
    // what the system caches; neither figure should carry that.
    openAbout();
    closeAbout();
    floor_.open();
    floor_.close();
    settle();
  }

  const std::string& errors() const { return errors_; }

  About& openAbout() {
    QTest::mouseClick(main_->Command1, Qt::LeftButton);
    return *main_->aboutForm();
  }
  void closeAbout() {
    if (AboutWindow* window = main_->aboutForm()->window()) QTest::mouseClick(window->Command1, Qt::LeftButton);
    settle();
  }
  // A new main window, whose About object makes a new scene: an About
  // object keeps its scene, and some of the animation's state, from one
  // opening to the next, so its frames after the first opening are not
  // those of a fresh scene.
  void renewMainWindow() {
    main_ = std::make_unique<test>();
    main_->show();
    settle();
  }
  FloorLauncher& floor() { return floor_; }

 private:
  std::string errors_;
  std::unique_ptr<test> main_ = std::make_unique<test>();
  FloorLauncher floor_;
};

void openAbout(benchmark::State& state, WindowBench& bench) {
  for (auto _ : state) {
    bench.openAbout();
    state.PauseTiming();
    bench.closeAbout();
    state.ResumeTiming();
  }
  if (!bench.errors().empty()) state.SkipWithError(bench.errors().c_str());
}

void openFloor(benchmark::State& state, WindowBench& bench) {
  for (auto _ : state) {
    bench.floor().open();
    state.PauseTiming();
    bench.floor().close();
    settle();
    state.ResumeTiming();
  }
}

// The screen's device-pixel ratio, and the ending of the keys measured at
// it: none at 1, "_scale2" at 2.
struct Scale {
  double ratio = 1.0;
  std::string keySuffix;
};

Scale screenScale() {
  Scale scale;
  scale.ratio = primaryScreenRatio();
  if (scale.ratio != 1.0) scale.keySuffix = "_scale" + QString::number(scale.ratio).toStdString();
  return scale;
}

// Whether picMain is drawn at as many device pixels as the threads were
// chosen for on the screen: the screen's scale must reach its GL window,
// whose ratio gives the picture's size in device pixels (the window
// itself covers only the part inside the About window).
bool drawnAtChosenSize(const About& about) {
  const auto* picMain = dynamic_cast<const OnScreenPicMain*>(about.picMainSurface());
  if (picMain == nullptr || picMain->glWindow() == nullptr) return false;
  const QSizeF size = picMain->innerDeviceSize();
  return std::lround(size.width()) * std::lround(size.height()) == picMainDevicePixels(screenScale().ratio);
}

void pacing(benchmark::State& state, WindowBench& bench) {
  for (auto _ : state) {
    // The frames of a fresh scene, as the offscreen figure draws them
    // (the time is the frames' own, set below).
    bench.renewMainWindow();
    About& about = bench.openAbout();
    if (!drawnAtChosenSize(about)) {
      bench.closeAbout();
      state.SkipWithError("picMain is not drawn at its design size in device pixels");
      return;
    }
    // Frame 1 starts the pacing's count, frame kWarmUpFrames + 1 the CPU
    // split's (above).
    constexpr std::size_t kSplitFrom = kWarmUpFrames + 1;
    PresentedFrames frames(about, kSplitFrom);
    const bool complete = frames.waitFor(kSplitFrom + kPacedIntervals, kFramesTimeoutMs);
    bench.closeAbout();
    if (!complete) {
      state.SkipWithError("the window presented too few frames");
      return;
    }
    // Without the first frame (see above).
    const std::vector<double> wall(frames.wallMs().begin() + 1, frames.wallMs().begin() + 2 + kPacedIntervals);
    const double cpu = frames.cpuMs()[1 + kPacedIntervals] - frames.cpuMs()[1];
    const double elapsed = wall.back() - wall.front();
    const Pacing paced = pacingOf(wall, kIntervalMs);
    state.SetIterationTime(elapsed / 1e3);
    state.counters["mean_interval_ms"] = paced.meanIntervalMs;
    state.counters["mean_error_pct"] = paced.meanErrorPct;
    state.counters["p95_dev_ms"] = paced.p95DeviationMs;
    state.counters["cpu_pct"] = cpu / elapsed * 100.0;
    const ThreadCpu split = frames.split();
    const double splitElapsed = frames.wallMs().back() - frames.wallMs()[kSplitFrom - 1];
    state.counters["calling_cpu_pct"] = split.callingMs / splitElapsed * 100.0;
    state.counters["rasterizer_cpu_pct"] = split.rasterizerMs / splitElapsed * 100.0;
    state.counters["rasterizer_threads"] = split.rasterizerThreads;
    state.counters["calling_ms_per_frame"] = split.callingMs / static_cast<double>(kPacedIntervals);
  }
}

// picMain's size in device pixels, as an opening of the About window
// draws it; empty when picMain is not on screen.
QSize pictureSize(WindowBench& bench) {
  const auto* picMain = dynamic_cast<const OnScreenPicMain*>(bench.openAbout().picMainSurface());
  const QSizeF size = picMain != nullptr ? picMain->innerDeviceSize() : QSizeF();
  bench.closeAbout();
  return {static_cast<int>(std::lround(size.width())), static_cast<int>(std::lround(size.height()))};
}

// With the About window closed.
void offscreenPacing(benchmark::State& state, WindowBench& bench) {
  for (auto _ : state) {
    const QSize size = pictureSize(bench);
    if (size.isEmpty()) {
      state.SkipWithError("picMain is not on screen");
      return;
    }
    const double wallBefore = wallMs();
    const OffscreenPacedFrames frames =
        drawOffscreenPaced(size, static_cast<int>(kIntervalMs), kWarmUpFrames,
                           static_cast<int>(kPacedIntervals), kFramesTimeoutMs);
    state.SetIterationTime((wallMs() - wallBefore) / 1e3);
    if (!frames.complete) {
      state.SkipWithError("the offscreen timer drew too few frames");
      return;
    }
    state.counters["calling_ms_per_frame"] = frames.callingMsPerFrame;
  }
}

void stopped(benchmark::State& state, WindowBench& bench) {
  for (auto _ : state) {
    About& about = bench.openAbout();
    PresentedFrames frames(about);
    frames.waitFor(5, kFramesTimeoutMs);
    about.window()->Check1->click();
    settle();
    const long drawnBefore = about.framesDrawn();
    const double cpuBefore = processCpuMs(), wallBefore = wallMs();
    QEventLoop idle;
    QTimer::singleShot(kIdleMs, &idle, &QEventLoop::quit);
    idle.exec();
    const double cpu = processCpuMs() - cpuBefore, elapsed = wallMs() - wallBefore;
    const long drawnWhileStopped = about.framesDrawn() - drawnBefore;
    bench.closeAbout();
    state.SetIterationTime(elapsed / 1e3);
    state.counters["cpu_pct"] = cpu / elapsed * 100.0;
    state.counters["frames_while_stopped"] = static_cast<double>(drawnWhileStopped);
  }
}

// The pacing and its CPU, under keys ending in `suffix`: the same pacing
// targets at every scale; the running CPU share has `cpuTarget`, if any.
Figures pacingFigures(const CollectingReporter& results, const std::string& suffix, std::optional<double> cpuTarget) {
  const auto paced = [&results](const char* counter) { return results.medianCounter("pacing_33ms", counter); };
  return Figures{
      {"pacing_mean_error_pct" + suffix, paced("mean_error_pct"), 1.0, "%"},
      {"pacing_p95_dev_ms" + suffix, paced("p95_dev_ms"), 2.0, "ms"},
      {"pacing_mean_interval_ms" + suffix, paced("mean_interval_ms"), std::nullopt, "ms"},
      {"cpu_running_pct" + suffix, paced("cpu_pct"), cpuTarget, "%"},
      {"cpu_running_calling_thread_pct" + suffix, paced("calling_cpu_pct"), std::nullopt, "%"},
      {"cpu_running_rasterizer_threads_pct" + suffix, paced("rasterizer_cpu_pct"), std::nullopt, "%"},
      {"rasterizer_threads" + suffix, paced("rasterizer_threads"), std::nullopt, ""},
  };
}

// The figures at a scale of 1: every one, under the keys without a
// scale. The running CPU share aims at 40 %, below what today's frame
// costs: the frame is being made lighter to meet it.
Figures figuresAtScaleOne(const CollectingReporter& results) {
  const double open = results.medianSeconds("open_about");
  const double floor = results.medianSeconds("open_floor");
  Figures figures{
      {"open_vs_floor", ratio(open, floor), 4.5, ""},
      {"open_ms", open * 1e3, std::nullopt, "ms"},
      {"open_floor_ms", floor * 1e3, std::nullopt, "ms"},
  };
  const Figures paced = pacingFigures(results, "", 40.0);
  figures.insert(figures.end(), paced.begin(), paced.end());
  const double windowFrame = results.medianCounter("pacing_33ms", "calling_ms_per_frame");
  const double offscreenFrame = results.medianCounter("offscreen_paced_33ms", "calling_ms_per_frame");
  figures.push_back({"window_frame_vs_offscreen", ratio(windowFrame, offscreenFrame), 1.15, ""});
  figures.push_back({"window_frame_calling_ms", windowFrame, std::nullopt, "ms"});
  figures.push_back({"offscreen_paced_frame_calling_ms", offscreenFrame, std::nullopt, "ms"});
  figures.push_back({"cpu_stopped_pct", results.medianCounter("stopped", "cpu_pct"), 1.0, "%"});
  figures.push_back(
      {"frames_while_stopped", results.medianCounter("stopped", "frames_while_stopped"), std::nullopt, ""});
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  platform::ProcessRun run;
  const platform::StartSettings settings{
      .program = "credits_bench_window", .chooseDisplay = displayProblem, .picture = picMainOnScreen()};
  if (!run.start<QApplication>(argc, argv, settings)) return platform::kStartFailed;
  QApplication::setApplicationName(QStringLiteral("credits"));
  const Scale scale = screenScale();
  WindowBench bench;
  if (!bench.errors().empty()) std::fprintf(stderr, "the About window reported: %s\n", bench.errors().c_str());

  benchmark::RegisterBenchmark("pacing_33ms", [&bench](benchmark::State& s) { pacing(s, bench); })
      ->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(scale.keySuffix.empty() ? kFrameRepetitions : 1)
      ->UseManualTime();
  if (!scale.keySuffix.empty()) {
    return run.end(runBenchmarks(argc, argv, [&scale](const CollectingReporter& results) {
      return pacingFigures(results, scale.keySuffix, std::nullopt);
    }));
  }
  benchmark::RegisterBenchmark("open_about", [&bench](benchmark::State& s) { openAbout(s, bench); })
      ->Unit(benchmark::kMillisecond)->Iterations(kOpenIterations)->Repetitions(kOpenRepetitions)->UseRealTime();
  benchmark::RegisterBenchmark("open_floor", [&bench](benchmark::State& s) { openFloor(s, bench); })
      ->Unit(benchmark::kMillisecond)->Iterations(kOpenIterations)->Repetitions(kOpenRepetitions)->UseRealTime();
  benchmark::RegisterBenchmark("offscreen_paced_33ms", [&bench](benchmark::State& s) { offscreenPacing(s, bench); })
      ->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(kFrameRepetitions)->UseManualTime();
  benchmark::RegisterBenchmark("stopped", [&bench](benchmark::State& s) { stopped(s, bench); })
      ->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1)->UseManualTime();
  return run.end(runBenchmarks(argc, argv, figuresAtScaleOne));
}
