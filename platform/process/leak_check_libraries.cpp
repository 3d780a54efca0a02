#include "platform/process/leak_check_libraries.h"

#include "platform/process/sanitizer_build.h"

#ifdef CREDITS_LEAK_CHECKED
#include <dlfcn.h>
#include <link.h>

#include <cstddef>
#endif

namespace platform {

#ifdef CREDITS_LEAK_CHECKED
namespace {

// Opening a library that is already loaded, with RTLD_NOLOAD, loads
// nothing; RTLD_NODELETE makes it stay. The handle is not closed: that
// reference is the point.
int keepLoaded(dl_phdr_info* info, std::size_t, void*) {
  if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0')
    dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
  return 0;
}

}  // namespace

void keepLoadedLibrariesForLeakCheck() { dl_iterate_phdr(keepLoaded, nullptr); }

}  // namespace platform

// A driver that fails to start is opened and closed again inside one call
// (Mesa's loader does both while Qt asks for a pixel format), before
// anything could mark it to stay, and what it allocated then shows up as
// the leaks of a module that is gone. So in this build no library is ever
// closed: this definition, exported from the program (see CMakeLists.txt),
// takes the place of the C library's for every library in the process.
extern "C" int dlclose(void*) { return 0; }

namespace platform {
#else
void keepLoadedLibrariesForLeakCheck() {}
#endif

}  // namespace platform
