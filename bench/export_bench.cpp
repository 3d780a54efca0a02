// What --jobs gains: 1920 x 1080 .mp4 exports by whole runs of
// credits-render on 4 cores each run is pinned to (the first 4 it may
// use), so that the figures mean the same on any machine with 4 free
// cores:
//
//   export_jobs4_vs_jobs1    --jobs 4 against --jobs 1, which may use the
//                            4 cores through its rasterizer and encoder
//                            threads: the speed-up, at least 1.5;
//   export_jobs4_efficiency  --jobs 4's frames a second over 4 times those
//                            of one job on one core: at least 0.8;
//   export_1080p_vs_render   the .mp4 of one job against its frames drawn
//                            with no output: at most 1.5.
//
// 1,200 frames each, a quarter of them for the run on one core;
// CREDITS_BENCH_EXPORT_FRAMES sets another count for a quicker try.
#include <sched.h>

#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "bench/support/bench_program.h"
#include "bench/support/render_run.h"

namespace {

constexpr int kCores = 4;

int frameCount() {
  const char* given = std::getenv("CREDITS_BENCH_EXPORT_FRAMES");
  const int frames = given != nullptr ? std::atoi(given) : 0;
  return frames > 0 ? frames : 1200;
}

// The cores this process may use (its affinity, as taskset sets it).
int allowedCores() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  return sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? CPU_COUNT(&allowed) : 0;
}

// One run on the first kCores allowed cores, or on the first of them
// alone; its wall time in seconds, negative when it failed.
double runSeconds(const QStringList& args, bool oneCore) {
  return renderRunSeconds(QStringLiteral(CREDITS_RENDER_PROGRAM),
                          QStringList{"--size", "1920x1080", "--no-progress"} + args, oneCore ? 1 : kCores);
}

struct ExportRun {
  const char* name;
  int jobs;
  bool video;
  bool oneCore;
};

constexpr ExportRun kRuns[] = {
    {"export_1080p_jobs1", 1, true, false},
    {"export_1080p_jobs4", 4, true, false},
    {"export_1080p_render_only", 1, false, false},
    {"export_1080p_one_core", 1, true, true},
};

void measureRun(benchmark::State& state, const ExportRun& run) {
  QTemporaryDir dir;
  const int frames = run.oneCore ? frameCount() / kCores : frameCount();
  QStringList args{"--frames", QString::number(frames), "--jobs", QString::number(run.jobs)};
  if (run.video) args << "--video" << dir.filePath("credits.mp4");
  for (auto _ : state) {
    const double seconds = runSeconds(args, run.oneCore);
    if (seconds < 0) {
      state.SkipWithError("credits-render failed");
      break;
    }
    state.SetIterationTime(seconds);
  }
}

Figures exportFigures(const CollectingReporter& results) {
  const double frames = frameCount();
  const double jobs1 = results.medianSeconds("export_1080p_jobs1");
  const double jobs4 = results.medianSeconds("export_1080p_jobs4");
  const double render = results.medianSeconds("export_1080p_render_only");
  const double oneCore = results.medianSeconds("export_1080p_one_core");
  const double oneCoreRate = frames / kCores / oneCore;
  const double jobs4Rate = frames / jobs4;
  return Figures{
      {"export_jobs4_vs_jobs1", ratio(jobs1, jobs4), 1.5, "", true},
      {"export_jobs4_efficiency", jobs4Rate / (kCores * oneCoreRate), 0.8, "", true},
      {"export_1080p_vs_render", ratio(jobs1, render), 1.5, ""},
      {"export_1080p_jobs1_fps", frames / jobs1, std::nullopt, "fps"},
      {"export_1080p_jobs4_fps", jobs4Rate, std::nullopt, "fps"},
      {"export_1080p_render_only_fps", frames / render, std::nullopt, "fps"},
      {"export_1080p_one_core_fps", oneCoreRate, std::nullopt, "fps"},
  };
}

}  // namespace

int main(int argc, char** argv) {
  if (allowedCores() < kCores) {
    std::fprintf(stderr, "credits_bench_export: needs %d cores it may run on\n", kCores);
    return 1;
  }
  for (const ExportRun& run : kRuns) {
    benchmark::RegisterBenchmark(run.name, [&run](benchmark::State& state) { measureRun(state, run); })
        ->Unit(benchmark::kSecond)
        ->Iterations(1)
        ->Repetitions(1)
        ->UseManualTime();
  }
  return runBenchmarks(argc, argv, exportFigures);
}
