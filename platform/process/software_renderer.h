// The heap of a program drawn by the software renderer (Mesa's llvmpipe,
// where there is no GPU driver), set at the start of main, before any
// thread or GL context exists; with a GPU driver it changes nothing that
// matters. Its rasterizer threads are chosen later, once the picture's
// size is known (platform/process/rasterizer_threads.h).
#pragma once

namespace platform {

// A frame allocates and frees several megabytes inside the driver. With
// the C library's defaults the freed top of the heap goes back to the
// system at the end of every frame and comes back as fresh, zeroed pages
// in the next. The heap keeps up to 64 MiB of free memory instead, and
// blocks up to 32 MiB come from the heap, not from mappings of their own.
void prepareSoftwareRenderer();

}  // namespace platform
