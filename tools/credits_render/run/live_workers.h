// The worker processes of this run that have not been waited for yet
// (run/worker_process.h), for a run that must end at once: a second stop
// signal ends them before the run removes their folder of segments and
// exits, so that none is still writing in it while it is removed.
#pragma once

#include <sys/types.h>

namespace credits_render::live_workers {

void add(pid_t pid);
// Once the worker has been waited for, and its pid may be another's.
void forget(pid_t pid);
// Kills every worker listed and returns once each has ended, from the
// thread that ends the run at once. The list stays locked: the thread
// that follows the workers waits in forget() until the program exits,
// rather than say that a worker was killed.
void endAll();

}  // namespace credits_render::live_workers
