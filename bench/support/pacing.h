// How closely presented frames keep to a timer's interval.
#pragma once

#include <vector>

struct Pacing {
  double meanIntervalMs;
  double meanErrorPct;  // |mean interval - interval| / interval, in percent
  double p95DeviationMs;  // 95th percentile (nearest rank) of |interval - target|
};

// From the times the frames were presented, in ms, in order; NaNs for
// fewer than two.
Pacing pacingOf(const std::vector<double>& presentedMs, double intervalMs);
