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
// may not be there; it is told not to. Nothing when EGL draws; else why not.
std::optional<std::string> drawWithoutDisplayServer() {
  if (auto why = win::useSurfacelessEgl()) return why;
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("QT_QPA_OFFSCREEN_NO_GLX", "1", 1);
  return std::nullopt;
}

std::optional<Problem> drawWithoutChosenPlatform() {
  const auto why = drawWithoutDisplayServer();
  if (!why) return std::nullopt;
  return failure("OpenGL could not be used without a display server: EGL on Mesa's surfaceless platform (" + *why +
                 "); QT_QPA_PLATFORM=xcb or wayland draws on a display server instead");
}

std::optional<Problem> drawOnChosenPlatforms(const std::string& asked) {
  const platform::DisplayTrial trial = platform::tryDisplays(asked);
  // A list of no names at all is Qt's to judge.
  if (trial.entries.empty()) return std::nullopt;
  if (trial.usable.empty()) {
    if (!platform::namesNoDisplayServer()) {
      return failure("none of the platforms could be used: tried " + platform::joined(trial.refused, ", ") +
                     "; without QT_QPA_PLATFORM, credits-render draws with no display server");
    }
    const auto why = drawWithoutDisplayServer();
    if (!why) return std::nullopt;
    return failure("no display server could be used, nor EGL without one: tried " +
                   platform::joined(trial.refused, ", ") + ", EGL on Mesa's surfaceless platform (" + *why + ")");
  }
  setenv("QT_QPA_PLATFORM", platform::joined(trial.usable, ";").c_str(), 1);
  return std::nullopt;
}

}  // namespace

std::optional<Problem> checkDisplay() {
  // Qt is given no command line of ours, so only QT_QPA_PLATFORM chooses;
  // Qt takes an empty one for none.
  const char* named = std::getenv("QT_QPA_PLATFORM");
  const std::string asked = named != nullptr ? named : "";
  if (asked.empty()) return drawWithoutChosenPlatform();
  return drawOnChosenPlatforms(asked);
}

}  // namespace credits_render
