// Settings that make the software renderer (Mesa's llvmpipe, where there is
// no GPU driver) draw this program's frames at a fraction of the CPU time
// its defaults cost. Both are made once, at the start of main, before any
// thread or GL context exists; with a GPU driver they change nothing that
// matters.
#pragma once

namespace platform {

// - Rasterizer threads: llvmpipe starts one per core, and bins each frame's
//   triangles on the calling thread for them to fill. The text makes tens
//   of thousands of small triangles a frame, so the binned frame is several
//   megabytes, and handing it to another core costs more than the filling
//   of a surface a few hundred pixels a side saves: the program's own
//   thread draws the frame in 30 % less CPU time than with one rasterizer
//   thread beside it, and in about the same wall time as with two. So
//   LP_NUM_THREADS is set to 0 (no rasterizer threads) wherever the driver
//   would start some, unless the user has set it.
// - The heap: a frame allocates and frees several megabytes inside the
//   driver. With the C library's defaults the freed top of the heap goes
//   back to the system at the end of every frame and comes back as fresh,
//   zeroed pages in the next. The heap keeps up to 64 MiB of free memory
//   instead, and blocks up to 32 MiB come from the heap, not from mappings
//   of their own.
void prepareSoftwareRenderer();

// The thread count the driver is given when the user has set none, for a
// machine with `cores` cores: empty where its own default is already none.
const char* rasterizerThreadsFor(unsigned cores);

}  // namespace platform
