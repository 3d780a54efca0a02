// CPU time split by thread: the calling thread (the one that issues the
// GL calls), the GL driver's rasterizer threads (llvmpipe names them
// "llvmpipe-N"), and the whole process, in milliseconds; and how many
// rasterizer threads there are.
#pragma once

struct ThreadCpu {
  double callingMs = 0.0;
  double rasterizerMs = 0.0;
  double processMs = 0.0;
  int rasterizerThreads = 0;
};

// Read from /proc/self/task: every thread's user and system time. The
// calling thread is the one that calls this.
ThreadCpu threadCpuNow();
