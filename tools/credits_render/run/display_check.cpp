#include "tools/credits_render/run/display_check.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/process/display_check.h"
#include "platform/surface/surfaceless_egl.h"

namespace credits_render {
namespace {

// The same llvmpipe through EGL, with Qt's offscreen platform for the
// windows that are never shown. That platform would ask X for GLX, which
// is not there; it is told not to.
std::optional<Problem> drawWithoutDisplayServer(const std::vector<std::string>& refused) {
  if (const auto why = win::useSurfacelessEgl()) {
    return failure("no display server could be used, nor EGL without one: tried " + platform::joined(refused, ", ") +
                   ", EGL on Mesa's surfaceless platform (" + *why + ")");
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("QT_QPA_OFFSCREEN_NO_GLX", "1", 1);
  return std::nullopt;
}

}  // namespace

std::optional<Problem> checkDisplay() {
  // Qt is given no command line of ours, so only QT_QPA_PLATFORM asks.
  const char* named = std::getenv("QT_QPA_PLATFORM");
  const std::string asked = named != nullptr ? named : "";
  const platform::DisplayTrial trial = platform::tryDisplays(asked);
  // A list of no names at all is Qt's to judge.
  if (trial.entries.empty()) return std::nullopt;
  if (trial.usable.empty()) {
    if (platform::namesNoDisplayServer()) return drawWithoutDisplayServer(trial.refused);
    return failure("none of the platforms could be used: tried " + platform::joined(trial.refused, ", ") +
                   "; with neither DISPLAY nor WAYLAND_DISPLAY set, credits-render draws with no display server");
  }
  if (!trial.refused.empty() || !asked.empty()) {
    setenv("QT_QPA_PLATFORM", platform::joined(trial.usable, ";").c_str(), 1);
  }
  return std::nullopt;
}

}  // namespace credits_render
