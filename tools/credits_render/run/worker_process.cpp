#include "tools/credits_render/run/worker_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>

#include "tools/credits_render/run/live_workers.h"

extern char** environ;

namespace credits_render {
namespace {

std::vector<char*> pointersTo(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& text : strings) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

void closeIfOpen(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// In the child, between fork and exec: only calls that are safe there.
[[noreturn]] void becomeWorker(pid_t parent, int errWrite, int progressWrite, char** argv, char** envp) {
  // Dies with the parent; a parent that is already gone is not waited for.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != parent) _exit(127);
  setpgid(0, 0);
  // The parent blocks the stop signals in every thread; the worker takes
  // them as a new program would, and blocks them again itself.
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  const int nothing = open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (nothing < 0 || dup2(nothing, STDIN_FILENO) < 0) _exit(127);
  if (dup2(errWrite, STDERR_FILENO) < 0 || dup2(progressWrite, kWorkerProgressFd) < 0) _exit(127);
  // dup2 onto itself keeps close-on-exec.
  if (progressWrite == kWorkerProgressFd) fcntl(kWorkerProgressFd, F_SETFD, 0);
  execve("/proc/self/exe", argv, envp);
  const char message[] = "credits-render: a worker could not start this program again\n";
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, message, sizeof message - 1);
  _exit(127);
}

}  // namespace

WorkerProcess::WorkerProcess(std::vector<std::string> args, std::vector<std::string> environment)
    : args_(std::move(args)), environment_(std::move(environment)) {}

WorkerProcess::~WorkerProcess() {
  kill();
  wait();
  closeIfOpen(stderr_);
  closeIfOpen(progress_);
}

std::optional<std::string> WorkerProcess::start() {
  int errPipe[2];
  int progressPipe[2];
  if (pipe2(errPipe, O_CLOEXEC) != 0) return std::string(std::strerror(errno));
  if (pipe2(progressPipe, O_CLOEXEC) != 0) {
    const int error = errno;
    close(errPipe[0]);
    close(errPipe[1]);
    return std::string(std::strerror(error));
  }
  // Everything the child needs is made before fork: it may only call what
  // is safe in a copy of a process with other threads.
  std::vector<std::string> argvText{"credits-render"};
  argvText.insert(argvText.end(), args_.begin(), args_.end());
  std::vector<std::string> envText;
  for (char** entry = environ; *entry != nullptr; ++entry) envText.emplace_back(*entry);
  envText.insert(envText.end(), environment_.begin(), environment_.end());
  std::vector<char*> argv = pointersTo(argvText);
  std::vector<char*> envp = pointersTo(envText);
  const pid_t parent = getpid();
  pid_ = fork();
  if (pid_ == 0) becomeWorker(parent, errPipe[1], progressPipe[1], argv.data(), envp.data());
  const int error = errno;
  close(errPipe[1]);
  close(progressPipe[1]);
  stderr_ = errPipe[0];
  progress_ = progressPipe[0];
  if (pid_ < 0) {
    closeIfOpen(stderr_);
    closeIfOpen(progress_);
    return std::string(std::strerror(error));
  }
  // Set from both sides, so that the group exists before the parent
  // signals it, whichever runs first.
  setpgid(pid_, pid_);
  live_workers::add(pid_);
  return std::nullopt;
}

std::string WorkerProcess::takeStderrRest() { return std::exchange(stderrText_, std::string()); }

int WorkerProcess::wait() {
  if (pid_ <= 0 || reaped_) return status_;
  while (waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
  }
  reaped_ = true;
  live_workers::forget(pid_);
  return status_;
}

void WorkerProcess::kill() { stop(SIGKILL); }

void WorkerProcess::stop(int signal) {
  if (pid_ > 0 && !reaped_) ::kill(pid_, signal);
}

void WorkerProcess::readInto(int& fd, std::string& text) {
  if (fd < 0) return;
  char buffer[4096];
  const ssize_t got = read(fd, buffer, sizeof buffer);
  if (got > 0) {
    text.append(buffer, static_cast<std::size_t>(got));
  } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
    closeIfOpen(fd);
  }
}

std::vector<std::string> WorkerProcess::takeLines(std::string& text) {
  std::vector<std::string> lines;
  std::size_t begin = 0;
  for (std::size_t end; (end = text.find('\n', begin)) != std::string::npos; begin = end + 1) {
    lines.push_back(text.substr(begin, end - begin));
  }
  text.erase(0, begin);
  return lines;
}

}  // namespace credits_render
