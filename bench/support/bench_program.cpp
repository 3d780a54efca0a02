/*
 * Splits the command line between the program's own option and Google Benchmark, then runs
 * whatever the caller registered beforehand. The reporter that collects the runs is handed to the
 * caller's function, and the figures it returns are printed before they are written, so a failed
 * write still leaves them on the console.
 */
#include "bench/support/bench_program.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr const char* kFiguresOption = "--figures=";
constexpr const char* kInterleaving = "--benchmark_enable_random_interleaving";

bool startsWith(const char* text, const char* prefix) { return std::strncmp(text, prefix, std::strlen(prefix)) == 0; }

void printFigures(const Figures& figures) {
  for (const Figure& figure : figures) {
    std::printf("%-42s %12.4g %s\n", figure.key.c_str(), figure.value, figure.unit.c_str());
  }
}

}  // namespace

double ratio(double numerator, double denominator) {
  // NaN from a missing median passes through here and ends up as null in the JSON file.
  if (!std::isfinite(numerator) || !std::isfinite(denominator) || denominator == 0.0) return std::nan("");
  return numerator / denominator;
}

int runBenchmarks(int argc, char** argv, const FigureMaker& makeFigures) {
  std::string figuresPath;
  bool interleavingGiven = false;
  std::vector<char*> arguments{argv[0]};
  for (int k = 1; k < argc; ++k) {
    if (startsWith(argv[k], kFiguresOption)) {
      figuresPath = argv[k] + std::strlen(kFiguresOption);
      continue;
    }
    interleavingGiven = interleavingGiven || startsWith(argv[k], kInterleaving);
    arguments.push_back(argv[k]);
  }
  std::string interleaving = std::string(kInterleaving) + "=true";
  // The default goes in only when the user gave none. The arguments point into this string's
  // buffer, so it has to outlive Initialize.
  if (!interleavingGiven) arguments.insert(arguments.begin() + 1, interleaving.data());

  int count = static_cast<int>(arguments.size());
  // The closing null mirrors argv and stays out of count.
  arguments.push_back(nullptr);
  benchmark::Initialize(&count, arguments.data());
  // Initialize has taken out the options it knows and lowered count; anything left after the
  // program name is unknown.
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 2;

  CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  const Figures figures = makeFigures(reporter);
  std::printf("\n");
  printFigures(figures);
  std::fflush(stdout);
  if (figuresPath.empty()) return 0;
  std::string error;
  if (!writeFigures(figuresPath, figures, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
