// One worker of an export split between processes: this program started
// again (/proc/self/exe) with a worker's arguments, its stderr and its
// progress descriptor each a pipe to the parent, its standard input
// /dev/null. It runs in a process group of its own, so that a Ctrl-C on
// the terminal reaches the parent alone, which passes it on to the
// workers itself; and it is killed if the parent dies first
// (PR_SET_PDEATHSIG), so that no worker outlives the run.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace credits_render {

// The worker's progress descriptor, the first after the standard three.
inline constexpr int kWorkerProgressFd = 3;

class WorkerProcess {
 public:
  // `environment` entries "NAME=VALUE" are added to the parent's.
  WorkerProcess(std::vector<std::string> args, std::vector<std::string> environment);
  // Kills and reaps a worker still running, and closes the pipes.
  ~WorkerProcess();
  WorkerProcess(const WorkerProcess&) = delete;
  WorkerProcess& operator=(const WorkerProcess&) = delete;

  // On failure, the system's reason.
  std::optional<std::string> start();
  pid_t pid() const { return pid_; }

  // The read ends; -1 once closed (the worker closed its end).
  int stderrFd() const { return stderr_; }
  int progressFd() const { return progress_; }
  // Reads what is there on a descriptor poll(2) said is ready: appends it
  // to the text kept for it, and closes it at its end.
  void readStderr() { readInto(stderr_, stderrText_); }
  void readProgress() { readInto(progress_, progressText_); }
  // The complete lines read so far, taken out.
  std::vector<std::string> takeStderrLines() { return takeLines(stderrText_); }
  std::vector<std::string> takeProgressLines() { return takeLines(progressText_); }
  // What is left after the last line feed, once the pipe has closed.
  std::string takeStderrRest();

  bool pipesClosed() const { return stderr_ < 0 && progress_ < 0; }
  // Waits for the worker's end; its wait status (waitpid) after that.
  int wait();
  void kill();
  // Sends `signal` to a worker not yet waited for: a stop signal asks it
  // to stop as a run in one process stops.
  void stop(int signal);

 private:
  static void readInto(int& fd, std::string& text);
  static std::vector<std::string> takeLines(std::string& text);

  std::vector<std::string> args_;
  std::vector<std::string> environment_;
  pid_t pid_ = -1;
  bool reaped_ = false;
  int status_ = 0;
  int stderr_ = -1;
  int progress_ = -1;
  std::string stderrText_;
  std::string progressText_;
};

}  // namespace credits_render
