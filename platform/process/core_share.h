// How the cores a run may use are shared: between the processes of an
// export split into frame ranges (credits-render --jobs), and within each
// process between the drawing (the thread that makes the GL calls and the
// rasterizer threads, rasterizer_threads.h) and the video encoder's
// threads. One rule for all three, so that they add up.
//
// An export is split only when each process gets enough frames to pay for
// its start (the About object's load, the font, the encoder's own start):
// a process on one core draws and encodes its frames one after the other,
// and N of them keep N cores busy, where one process's threads wait on
// each other. A process's share is the run's cores over the jobs, at
// least one.
#pragma once

namespace platform {

// Fewer frames than this a job and the export is not split further.
inline constexpr long long kMinFramesPerJob = 100;

// The processes an export of `frames` frames is split into by default on
// `cores` cores: one for each kMinFramesPerJob frames, at most one a core.
unsigned exportJobsFor(unsigned cores, long long frames);

// Each of `jobs` processes' share of `cores`: at least 1.
unsigned coresPerJob(unsigned cores, unsigned jobs);

// The video encoder's threads for a picture of `devicePixels` pixels in a
// process that may use `cores` cores, beside the drawing's threads for
// that picture (see the .cpp for the measurements).
unsigned encoderThreadsFor(long long devicePixels, unsigned cores);

// H.264's frame threads in such a process: more than its cores, which
// they would leave idle while they wait on each other (see the .cpp).
unsigned h264ThreadsFor(unsigned cores);

// The cores this process's run may use: usableCores(), or the share a
// parent process gave it (setCoreShare).
unsigned runCores();

// From main, before the application object: this process is one of an
// export's jobs and uses `cores` of the machine's. Sets the rasterizer
// threads for a picture of `devicePixels` pixels from that share, unless
// LP_NUM_THREADS is set already (a value the user sets wins).
void setCoreShare(unsigned cores, long long devicePixels);

}  // namespace platform
