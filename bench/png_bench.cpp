// What --png costs: credits-render writing each of 300 frames at
// 1920 x 1080 as a PNG file, against the same 300 frames drawn with no
// output, both as whole runs of the program kept to two cores. The images
// are encoded and written on a thread of their own, so on two cores the
// figure says how much of that the drawing, on the other core, hides.
#include <QTemporaryDir>

#include "bench/support/bench_program.h"
#include "bench/support/render_run.h"

namespace {

constexpr int kRepetitions = 3;
constexpr int kCores = 2;
const QStringList kRun = {"--frames", "300", "--size", "1920x1080", "--no-progress"};

void measureRuns(benchmark::State& state, bool toPng) {
  for (auto _ : state) {
    // A folder of its own each time: 300 frames are about 600 MB.
    QTemporaryDir dir;
    const QStringList outputs = toPng ? QStringList{"--png", dir.filePath("frames")} : QStringList{};
    const double seconds = renderRunSeconds(QStringLiteral(CREDITS_RENDER_PROGRAM), kRun + outputs, kCores);
    if (seconds < 0) {
      state.SkipWithError("credits-render failed");
      break;
    }
    state.SetIterationTime(seconds);
  }
}

Figures pngFigures(const CollectingReporter& results) {
  const double png = results.medianSeconds("png_export_1080p");
  const double render = results.medianSeconds("png_render_only_1080p");
  return Figures{
      {"png_export_vs_render", ratio(png, render), 1.3, ""},
      {"png_export_1080p_s", png, std::nullopt, "s"},
      {"png_render_only_1080p_s", render, std::nullopt, "s"},
  };
}

}  // namespace

int main(int argc, char** argv) {
  for (const auto& [name, toPng] : {std::pair{"png_export_1080p", true}, {"png_render_only_1080p", false}}) {
    benchmark::RegisterBenchmark(name, [toPng = toPng](benchmark::State& state) { measureRuns(state, toPng); })
        ->Unit(benchmark::kSecond)
        ->Iterations(1)
        ->Repetitions(kRepetitions)
        ->UseManualTime();
  }
  return runBenchmarks(argc, argv, pngFigures);
}
