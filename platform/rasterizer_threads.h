// How many rasterizer threads the software GL driver (Mesa's llvmpipe)
// starts with each context.
#pragma once

namespace win {

// Sets LP_NUM_THREADS for this process, unless the user has set it: one
// rasterizer thread on a machine with more than one core, none on one
// core. Call it before the first GL context is made; the driver reads the
// setting when it starts. Other drivers ignore it.
//
// By default llvmpipe starts a thread per core. The About window's surface
// is small and a frame holds little work, so those threads mostly wake,
// take a few tiles and sleep again: on 15 cores they add about 70 % to the
// CPU a frame costs. One thread beside the one that issues the GL calls
// keeps the two overlapping, so a frame still ends well inside its tick.
void chooseRasterizerThreads();

}  // namespace win
