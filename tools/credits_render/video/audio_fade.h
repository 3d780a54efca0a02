// The sound track's end: the last half second before the video's end
// fades out linearly to silence, so that a track cut part way through
// does not stop with a click.
#pragma once

#include <cstdint>

struct AVFrame;

namespace credits_render {

// At most this long; a video shorter than this fades over its whole length.
constexpr int kFadeOutMilliseconds = 500;

// A stretch of the track in samples: the gain falls from 1 at `start` to
// 0 at `end`, where the video ends.
struct FadeOut {
  std::int64_t start;
  std::int64_t end;

  double gainAt(std::int64_t sample) const;
};

// No fade at all: every sample keeps its level.
FadeOut noFadeOut();

// The fade that ends at sample `end` of a track at `sampleRate`.
FadeOut fadeOutEndingAt(std::int64_t end, int sampleRate);

// The samples of the fade's longest length at `sampleRate`.
std::int64_t longestFadeOut(int sampleRate);

// Scales the samples of `frame`, whose first one is sample `first` of the
// track, by the fade's gain. Takes the signed and float sample formats,
// packed or planar.
void applyFadeOut(AVFrame& frame, std::int64_t first, const FadeOut& fade);

}  // namespace credits_render
