// What every benchmark program does around Google Benchmark: it takes its
// own option --figures=FILE, runs the registered benchmarks with their
// repetitions interleaved at random (so a figure and its baseline meet the
// machine in the same moods), works its figures out from the results,
// prints them and writes them to FILE for the report.
//
// Google Benchmark's own options work as usual; an explicit
// --benchmark_enable_random_interleaving wins over the default.
#pragma once

#include <functional>

#include "bench/support/collecting_reporter.h"
#include "bench/support/figure.h"

using FigureMaker = std::function<Figures(const CollectingReporter& results)>;

// Returns the program's exit code: 0, or 2 for an unknown option, or 1
// when the figures cannot be written.
int runBenchmarks(int argc, char** argv, const FigureMaker& makeFigures);

// A ratio of two medians, NaN when either is missing or the divisor is 0.
double ratio(double numerator, double denominator);
