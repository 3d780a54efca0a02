// The GL driver is a library that is opened when the first context is made
// and closed when the display connection goes, just before the process
// ends. A leak checker, which looks at the end, cannot then read the
// stacks of what the driver allocated, nor tell its memory from ours. In
// a build with AddressSanitizer, the platform keeps every library loaded
// until the end instead; elsewhere this does nothing.
#pragma once

namespace platform {

// Marks each shared library loaded now as never to be unloaded.
void keepLoadedLibrariesForLeakCheck();

}  // namespace platform
