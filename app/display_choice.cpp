#include "app/display_choice.h"

#include <cstdlib>

#include "platform/process/display_check.h"

namespace {

// The narrowed list Qt reads from the command line; argv keeps pointing at
// it until Qt has read it.
char* keptArgument(const std::string& text) {
  static std::string kept;
  kept = text;
  return kept.data();
}

}  // namespace

std::optional<std::string> displayProblem(int argc, char** argv) {
  const std::string asked = platform::platformsAsked(argc, argv);
  const platform::DisplayTrial trial = platform::tryDisplays(asked);
  // A list of no names at all is Qt's to judge.
  if (trial.entries.empty()) return std::nullopt;
  if (trial.usable.empty()) return "no display could be used: tried " + platform::joined(trial.refused, ", ");
  if (trial.refused.empty()) return std::nullopt;
  const std::string usable = platform::joined(trial.usable, ";");
  if (const int argument = platform::platformArgument(argc, argv); argument >= 0) {
    argv[argument] = keptArgument(usable);
  } else {
    setenv("QT_QPA_PLATFORM", usable.c_str(), 1);
  }
  return std::nullopt;
}
