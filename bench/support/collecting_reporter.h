// Google Benchmark's console report, keeping every repetition's result so
// that the figures can be worked out once all benchmarks have run. With
// repetitions only their summary lines are printed.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal.
  CollectingReporter();
  void ReportRuns(const std::vector<Run>& runs) override;

  // The median over the repetitions of the real (or manual) time per
  // iteration, in seconds; NaN when the benchmark did not run.
  double medianSeconds(const std::string& name) const;
  // The median over the repetitions of one of the benchmark's counters;
  // NaN when it has none.
  double medianCounter(const std::string& name, const std::string& counter) const;

 private:
  // Per benchmark name, its repetitions.
  std::map<std::string, std::vector<Run>> repetitions_;
};

// The median of the values; NaN for none.
double median(std::vector<double> values);
