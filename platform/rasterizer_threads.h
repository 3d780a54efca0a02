// How many rasterizer threads the software GL driver (Mesa's llvmpipe)
// starts with each context.
#pragma once

namespace win {

// Sets LP_NUM_THREADS for this process, unless the user has set it: two
// rasterizer threads, or one fewer than the cores where there are fewer
// than three (none on one core). Call it before the first GL context is
// made; the driver reads the setting when it starts. Other drivers ignore
// it.
//
// By default llvmpipe starts a thread per core. The About window's surface
// is small and a frame holds little work, so those threads mostly wake,
// take a few tiles and sleep again: on 15 cores they add about 70 % to the
// CPU a frame costs. Two cost no more CPU than one, within what can be
// measured here, and finish a frame in about three quarters of the time
// (10.5 against 13 to 14.7 ms with glFinish), which the pacing and the
// glyph lists' comparison with FTGL's need; none would put the whole
// frame's raster work on the calling thread.
void chooseRasterizerThreads();

}  // namespace win
