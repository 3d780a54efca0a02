/*
 * Turns presentation times into a mean interval, its error and a high percentile of the
 * deviations.
 */
#include "bench/support/pacing.h"

#include <algorithm>
#include <cmath>

Pacing pacingOf(const std::vector<double>& presentedMs, double intervalMs) {
  if (presentedMs.size() < 2) return {std::nan(""), std::nan(""), std::nan("")};
  std::vector<double> deviations;
  for (std::size_t k = 1; k < presentedMs.size(); ++k) {
    deviations.push_back(std::abs(presentedMs[k] - presentedMs[k - 1] - intervalMs));
  }
  const double mean = (presentedMs.back() - presentedMs.front()) / static_cast<double>(presentedMs.size() - 1);
  std::sort(deviations.begin(), deviations.end());
  // Ranks count from 1: ten deviations give ceil(9.5) = 10, so index 9, the largest.
  const auto rank = static_cast<std::size_t>(std::ceil(0.95 * static_cast<double>(deviations.size())));
  return {mean, std::abs(mean - intervalMs) / intervalMs * 100.0, deviations[rank - 1]};
}
