/*
 * Counts segments until one falls short: with ranges of 4 frames and 4, 2 and 4 drawn, it keeps 2
 * segments and 6 frames.
 */
#include "tools/credits_render/run/kept_segments.h"

namespace credits_render {

KeptSegments keptSegments(const std::vector<FrameRange>& ranges, const std::vector<std::int64_t>& drawn) {
  KeptSegments kept;
  for (std::size_t k = 0; k < ranges.size() && k < drawn.size() && drawn[k] > 0; ++k) {
    ++kept.count;
    kept.frames += drawn[k];
    if (drawn[k] < ranges[k].count) break;
  }
  return kept;
}

}  // namespace credits_render
