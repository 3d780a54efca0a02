/*
 * Words the message for a stopped run by how many frames are kept: none, all that were asked for,
 * or a part, which is placed by its frame number in the whole film.
 */
#include "tools/credits_render/run/stop_report.h"

#include "tools/credits_render/run/stop_signals.h"

namespace credits_render {
namespace {

std::string framesText(std::int64_t count) { return std::to_string(count) + (count == 1 ? " frame" : " frames"); }

}  // namespace

std::string stopReport(int signal, const FrameRange& frames, std::int64_t kept) {
  const std::string name = stop_signals::nameOf(signal) + ": ";
  if (kept == 0) return name + "stopped before the first frame; no output is kept";
  if (kept >= frames.count) return name + "came after the last frame; the outputs keep all " + framesText(kept);
  // start - 1 first: start + count may be past the largest count.
  return name + "stopped after frame " + std::to_string(frames.start - 1 + kept) + " of " +
         std::to_string(frames.start - 1 + frames.count) + "; the outputs keep the " + framesText(kept) + " drawn";
}

}  // namespace credits_render
