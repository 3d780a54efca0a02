// The display the windows go to, chosen before the application object is
// made. The program shows windows, so unlike the offscreen renderer it has
// no way to go on without a display server: when no platform in Qt's list
// can reach its display it ends with one line that names each platform
// tried and why, where Qt would abort with a page of advice. The ones that
// cannot be reached are taken out of Qt's list, so Qt tries only the rest.
#pragma once

#include <optional>
#include <string>

// Tries the display of each platform Qt would try (the command line's
// -platform, else QT_QPA_PLATFORM, else Qt's own choice). Nothing when one
// can be used, the list Qt is given then narrowed to those that can, in
// place on the command line when it is named there; else why none can.
// A platform whose display is not checked (offscreen, linuxfb) counts as
// usable: it is Qt's to start.
std::optional<std::string> displayProblem(int argc, char** argv);
