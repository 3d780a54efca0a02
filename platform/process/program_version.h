// What --version prints for both programs: the program's name and
// version, then the libraries it runs with, as they are in this process
// (not as they were when it was built): Qt, whatever else the program
// names (credits-render: FFmpeg), and the OpenGL driver.
#pragma once

#include <string>
#include <vector>

namespace platform {

// The version of the sources: the project's version in CMakeLists.txt,
// the one place it is written.
std::string programVersion();

// The OpenGL driver's GL_VERSION and GL_RENDERER ("4.5 (Compatibility
// Profile) Mesa 22.3.6, llvmpipe (LLVM 15.0.6, 256 bits)") of a context
// made on EGL's surfaceless platform, the one credits-render draws with
// when no display server is asked for: no window is opened and no display
// server asked. The same Mesa draws under X and Wayland. When no such
// context can be made, "not available (" and why ")".
std::string openGlVersion();

// "PROGRAM VERSION", "Qt: ...", each of otherLibraries, "OpenGL: ...",
// one a line.
std::string versionText(const std::string& program, const std::vector<std::string>& otherLibraries);

}  // namespace platform
