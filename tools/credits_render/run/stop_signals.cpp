/*
 * Takes the stop signals on a detached thread and turns each into a request to the drawing or an
 * immediate exit. The drawing flag, once set, is not cleared; it decides whether the first signal
 * ends the process or is stored in firstSignal, which the drawing polls through stopSignal.
 */
#include "tools/credits_render/run/stop_signals.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "tools/credits_render/output/unfinished_files.h"
#include "tools/credits_render/run/live_workers.h"

namespace credits_render::stop_signals {
namespace {

std::atomic<bool> drawing{false};
std::atomic<int> firstSignal{0};

sigset_t stopSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : kStopSignals) sigaddset(&set, signal);
  return set;
}

// One write(2), which is out before _exit.
void say(const std::string& line) {
  const std::string text = "credits-render: " + line + "\n";
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, text.data(), text.size());
}

// The workers of a split export first, which may still be writing in the
// folder that is removed.
[[noreturn]] void endAtOnce(int signal) {
  live_workers::endAll();
  unfinished_files::removeAll();
  // Skips static destructors and atexit handlers, which would run while other threads are still
  // working.
  _exit(kExitBase + signal);
}

void waitForSignals(sigset_t set) {
  for (;;) {
    int signal = 0;
    if (sigwait(&set, &signal) != 0) continue;
    if (!drawing.load()) endAtOnce(signal);
    int none = 0;
    // Succeeds only while firstSignal is 0: after SIGINT, a SIGTERM (15) fails here and ends the
    // run with status 143.
    if (!firstSignal.compare_exchange_strong(none, signal)) {
      say(nameOf(signal) + " while finishing: the run ends at once, without the outputs not yet finished");
      endAtOnce(signal);
    }
  }
}

}  // namespace

void catchStopSignals() {
  const sigset_t set = stopSet();
  // Blocked before the thread starts: sigwait needs its signals blocked, or their default action
  // would end the process.
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  std::thread(waitForSignals, set).detach();
}

void drawingBegins() { drawing.store(true); }

int stopSignal() { return firstSignal.load(); }

std::string nameOf(int signal) {
  switch (signal) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    default: return "signal " + std::to_string(signal);
  }
}

}  // namespace credits_render::stop_signals
