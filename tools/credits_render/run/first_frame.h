// A run that starts at a later frame: the About object brought from its
// opening to that frame's start as a run from frame 1 would bring it, with
// the frames before it stepped rather than drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "tools/credits_render/cli/problem.h"
#include "tools/credits_render/run/offscreen_about.h"

namespace credits_render {

// The --reopen-at frames, met in order as the frames come, drawn or not.
class Reopenings {
 public:
  explicit Reopenings(const std::vector<std::int64_t>& frames) : frames_(frames) {}

  // Whether the window is closed and opened again before `frame`. Asked
  // for each frame that has one, in ascending order.
  bool before(std::int64_t frame);
  // The next frame with a reopening, if any.
  std::optional<std::int64_t> next() const;

 private:
  const std::vector<std::int64_t>& frames_;
  std::size_t next_ = 0;
};

// Brings the opened About object to the start of `first`. The frames
// before it are stepped, with the reopenings among them; the one right
// before it is drawn, unseen, so that the GL state, the kept copies and
// the lighting that frame `first` meets are a whole run's (only the first
// frame after a set-up is lit). A stop signal ends the stepping early,
// with `stopped` set. A problem when that frame is not drawn.
std::optional<Problem> bringToFirstFrame(std::int64_t first, OffscreenAbout& about, Reopenings& reopenings,
                                         bool& stopped);

}  // namespace credits_render
