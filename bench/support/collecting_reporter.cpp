/*
 * Sits between Google Benchmark and its console output: ReportRuns files each successful
 * repetition under its benchmark's name and passes on only what is worth printing. The two median
 * queries read that store, so they are meant for after the run; a name with nothing stored gives
 * NaN.
 */
#include "bench/support/collecting_reporter.h"

#include <algorithm>
#include <unistd.h>

#include <cmath>

double median(std::vector<double> values) {
  if (values.empty()) return std::nan("");
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  // An even count has two middle values: for 1, 2, 4, 9, middle is 2 and the result is (2 + 4) / 2
  // = 3.
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

CollectingReporter::CollectingReporter()
    : ConsoleReporter(isatty(STDOUT_FILENO) != 0 ? OO_Defaults : OO_Tabular) {}

void CollectingReporter::ReportRuns(const std::vector<Run>& runs) {
  // Repetitions come first, their summary after, in two calls.
  std::vector<Run> shown;
  for (const Run& run : runs) {
    if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
      repetitions_[run.run_name.function_name].push_back(run);
    }
    // A lone run has no summary to stand for it and a failed one must be seen, so both are printed
    // at once.
    if (run.run_type == Run::RT_Aggregate || run.repetitions <= 1 || run.error_occurred) shown.push_back(run);
  }
  if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
}

double CollectingReporter::medianSeconds(const std::string& name) const {
  const auto found = repetitions_.find(name);
  if (found == repetitions_.end()) return std::nan("");
  std::vector<double> perIteration;
  for (const Run& run : found->second) {
    // The accumulated time covers the whole run: 0.5 s over 1000 iterations adds 0.0005 s.
    if (run.iterations > 0) perIteration.push_back(run.real_accumulated_time / static_cast<double>(run.iterations));
  }
  return median(std::move(perIteration));
}

double CollectingReporter::medianCounter(const std::string& name, const std::string& counter) const {
  const auto found = repetitions_.find(name);
  if (found == repetitions_.end()) return std::nan("");
  std::vector<double> values;
  for (const Run& run : found->second) {
    const auto value = run.counters.find(counter);
    if (value != run.counters.end()) values.push_back(value->second.value);
  }
  return median(std::move(values));
}
