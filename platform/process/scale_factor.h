// The scale factor a user gives Qt in QT_SCALE_FACTOR, checked before the
// application object is made. Qt takes any number: at 0, or a value too
// small for any window to be seen, the screen grows to billions of logical
// pixels and the windows' placement overflows; a value that is no number
// at all Qt ignores without a word. A factor from 0.1 to 10 covers every
// screen there is (a tenth of a phone's density to ten times a monitor's)
// and keeps every logical size of the windows and the screen far inside an
// int. An empty value is no value, as for Qt.
#pragma once

#include <optional>
#include <string>

namespace platform {

inline constexpr double kSmallestScaleFactor = 0.1;
inline constexpr double kLargestScaleFactor = 10;

// Why QT_SCALE_FACTOR cannot be used, in one line; nothing when it is
// unset, empty, or a number Qt reads (leading and trailing spaces allowed)
// from kSmallestScaleFactor to kLargestScaleFactor.
std::optional<std::string> scaleFactorProblem();

}  // namespace platform
