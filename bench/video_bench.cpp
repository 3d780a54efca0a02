// What --video costs: credits-render drawing 300 frames into a WebM file,
// against the same 300 frames drawn with no output, both as whole runs of
// the program (start-up, the About window's load, the frames and, for the
// video, the encoder's last frames and the file's end). The encoder runs
// on its own thread, so the figure says how much of it the drawing hides.
#include <QTemporaryDir>

#include "bench/support/bench_program.h"
#include "bench/support/render_run.h"

namespace {

constexpr int kRepetitions = 3;
const QString kFrames = QStringLiteral("300");

void measureRuns(benchmark::State& state, bool toVideo) {
  QTemporaryDir dir;
  const QStringList outputs = toVideo ? QStringList{"--video", dir.filePath("credits.webm")} : QStringList{};
  for (auto _ : state) {
    const double seconds = renderRunSeconds(
        QStringLiteral(CREDITS_RENDER_PROGRAM), QStringList{"--frames", kFrames, "--no-progress"} + outputs);
    if (seconds < 0) {
      state.SkipWithError("credits-render failed");
      break;
    }
    state.SetIterationTime(seconds);
  }
}

Figures videoFigures(const CollectingReporter& results) {
  const double video = results.medianSeconds("video_export_webm");
  const double render = results.medianSeconds("video_render_only");
  return Figures{
      {"video_export_vs_render", ratio(video, render), 1.5, ""},
      {"video_export_webm_s", video, std::nullopt, "s"},
      {"video_render_only_s", render, std::nullopt, "s"},
  };
}

}  // namespace

int main(int argc, char** argv) {
  for (const auto& [name, toVideo] : {std::pair{"video_export_webm", true}, {"video_render_only", false}}) {
    benchmark::RegisterBenchmark(name, [toVideo = toVideo](benchmark::State& state) { measureRuns(state, toVideo); })
        ->Unit(benchmark::kSecond)
        ->Iterations(1)
        ->Repetitions(kRepetitions)
        ->UseManualTime();
  }
  return runBenchmarks(argc, argv, videoFigures);
}
