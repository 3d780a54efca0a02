// A figure a benchmark program hands to the report: a key, its value and,
// for the figures that have one, the target it must not exceed (or, for a
// speed-up, the least it must reach).
#pragma once

#include <optional>
#include <string>
#include <vector>

struct Figure {
  std::string key;
  double value = 0.0;           // NaN when it could not be measured
  std::optional<double> atMost;  // none: reported only
  std::string unit;             // for the table: "", "ms", "%" ...
  bool atLeast = false;         // atMost is instead the least value that meets the target
};

using Figures = std::vector<Figure>;

// Whether the figure meets its target; none for a figure without one or
// without a value.
std::optional<bool> meetsTarget(const Figure& figure);

// The figures of one program as a JSON file the report reads back; false,
// with the reason in `error`, when it cannot be written or read.
bool writeFigures(const std::string& path, const Figures& figures, std::string& error);
bool readFigures(const std::string& path, Figures& figures, std::string& error);
