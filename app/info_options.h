// The program's own two options, answered before Qt starts and without a
// display: --help (or -h) and --version. Every other argument is Qt's.
#pragma once

#include <optional>

// The exit status when an argument asks for the help or the version,
// which are printed then (--help wins); nothing when neither is asked.
std::optional<int> answerInfoOptions(int argc, char** argv);
