#include "tools/credits_render/run/live_workers.h"

#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <mutex>
#include <vector>

namespace credits_render::live_workers {
namespace {

struct List {
  std::mutex mutex;
  std::vector<pid_t> pids;
};

// Never destroyed: a signal may come while the program exits.
List& list() {
  static List* const workers = new List;
  return *workers;
}

}  // namespace

void add(pid_t pid) {
  List& workers = list();
  const std::lock_guard lock(workers.mutex);
  workers.pids.push_back(pid);
}

void forget(pid_t pid) {
  List& workers = list();
  const std::lock_guard lock(workers.mutex);
  workers.pids.erase(std::remove(workers.pids.begin(), workers.pids.end(), pid), workers.pids.end());
}

void endAll() {
  List& workers = list();
  workers.mutex.lock();
  for (const pid_t pid : workers.pids) kill(pid, SIGKILL);
  // WNOWAIT: the worker stays to be waited for by the thread that follows
  // it; one that thread has just waited for is gone (ECHILD).
  for (const pid_t pid : workers.pids) {
    siginfo_t info{};
    while (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
    }
  }
}

}  // namespace credits_render::live_workers
