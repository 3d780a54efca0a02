// How many rasterizer threads the software renderer (Mesa's llvmpipe,
// where there is no GPU driver) is given: chosen from the size of the
// picture, in device pixels, and the cores this process may use.
//
// llvmpipe bins each frame's triangles on the thread that makes the GL
// calls and hands the bins to its rasterizer threads to fill; with none,
// that thread fills them itself. The text makes tens of thousands of small
// triangles a frame, so on a small picture the hand-over costs more CPU
// time than the filling it spreads: there the program's own thread draws.
// On a picture scaled by 2 or 3 the filling grows with the pixels, a frame
// on one thread takes longer than the About window's 33 ms timer, and
// threads keep the frames even. The rule and the measurements that chose
// it are in the README.
//
// The driver reads LP_NUM_THREADS once, when its screen is made at the
// first use of a GL display (the first GL window, context or EGL display),
// so the choice is made before that: in the programs, once the application
// object knows the screen's scale, before any window is shown.
#pragma once

namespace platform {

// The rasterizer threads for a picture of `devicePixels` pixels on a
// machine where this process may use `cores` cores: none for a small
// picture, more for a larger one, and never more than the cores less the
// one that makes the GL calls; never one alone, which costs more than none.
unsigned rasterizerThreadsFor(long long devicePixels, unsigned cores);

// The cores this process may run on: its affinity mask (taskset, a
// container's cpuset), which can be fewer than the cores online; at
// least 1.
unsigned usableCores();

// Sets LP_NUM_THREADS for a picture of `devicePixels` pixels on the
// usable cores, unless it is set already: a value the user sets wins.
void chooseRasterizerThreads(long long devicePixels);

}  // namespace platform
