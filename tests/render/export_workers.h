// The worker processes of an export split between processes (--jobs), as
// a test watching it from outside finds them in /proc: each with the
// first frame of its range and a pidfd that tells when it has ended. A
// test holds one back with SIGSTOP and lets it go with SIGCONT, so that
// the workers' frames when a stop signal comes are set by the test, not
// by their speeds.
#pragma once

#include <poll.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <csignal>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

// The processes whose parent is `parent`, from /proc.
inline std::vector<pid_t> childrenOf(pid_t parent) {
  std::vector<pid_t> children;
  for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
    bool number = false;
    const pid_t pid = static_cast<pid_t>(entry.toInt(&number));
    if (!number) continue;
    QFile stat("/proc/" + entry + "/stat");
    if (!stat.open(QIODevice::ReadOnly)) continue;
    // "pid (name) state ppid ...": the name may hold blanks and brackets.
    const QString text = QString::fromUtf8(stat.readAll());
    const QStringList after = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (after.size() > 1 && after[1].toInt() == parent) children.push_back(pid);
  }
  return children;
}

// A descriptor that becomes readable when the process ends, whoever
// waits for it; -1 when it has ended already.
inline int pidfdOf(pid_t pid) { return static_cast<int>(syscall(SYS_pidfd_open, pid, 0)); }

inline bool ended(int pidfd) {
  pollfd watched{pidfd, POLLIN, 0};
  return poll(&watched, 1, 0) == 1;
}

// A guard against a hung program only.
inline constexpr int kWorkerGuardMs = 10 * 60 * 1000;

inline bool waitForEnd(int pidfd) {
  pollfd watched{pidfd, POLLIN, 0};
  return poll(&watched, 1, kWorkerGuardMs) == 1;
}

struct ExportWorker {
  pid_t pid = -1;
  int pidfd = -1;
  std::int64_t start = 0;  // its range's first frame
};

// The worker's --start once it runs the program (before its exec it is
// a copy of the parent, with no --start of a worker's), else 0.
inline std::int64_t workerStart(pid_t pid) {
  QFile file("/proc/" + QString::number(pid) + "/cmdline");
  if (!file.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> args = file.readAll().split('\0');
  if (!args.contains("--progress-fd")) return 0;
  const qsizetype at = args.indexOf("--start");
  return at >= 0 && at + 1 < args.size() ? args[at + 1].toLongLong() : 0;
}

// Waits until `count` workers of `parent` run the program; in the order
// of their ranges, each with a pidfd the caller closes. Fewer when the
// guard runs out.
inline std::vector<ExportWorker> waitForWorkers(pid_t parent, std::size_t count) {
  const auto guard = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWorkerGuardMs);
  std::vector<ExportWorker> workers;
  while (workers.size() < count && std::chrono::steady_clock::now() < guard) {
    for (const pid_t pid : childrenOf(parent)) {
      const bool known = std::any_of(workers.begin(), workers.end(), [pid](const ExportWorker& w) { return w.pid == pid; });
      const std::int64_t start = known ? 0 : workerStart(pid);
      if (start > 0) workers.push_back({pid, pidfdOf(pid), start});
    }
    if (workers.size() < count) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::sort(workers.begin(), workers.end(), [](const ExportWorker& a, const ExportWorker& b) { return a.start < b.start; });
  return workers;
}

// Whether every thread of the process has stopped: until then one of
// them may still take a signal sent after the SIGSTOP.
inline bool allThreadsStopped(pid_t pid) {
  const QString tasks = "/proc/" + QString::number(pid) + "/task";
  const QStringList threads = QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  for (const QString& thread : threads) {
    QFile stat(tasks + "/" + thread + "/stat");
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QString text = QString::fromUtf8(stat.readAll());
    const QString state = text.mid(text.lastIndexOf(')') + 2, 1);
    if (state != "T" && state != "t") return false;
  }
  return !threads.isEmpty();
}

// Stops the worker (SIGSTOP) and waits until it has stopped, or ended.
inline bool holdBack(const ExportWorker& worker) {
  kill(worker.pid, SIGSTOP);
  const auto guard = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWorkerGuardMs);
  while (!allThreadsStopped(worker.pid) && !ended(worker.pidfd)) {
    if (std::chrono::steady_clock::now() >= guard) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

inline void letGo(const ExportWorker& worker) { kill(worker.pid, SIGCONT); }

// Whether `signal` waits for the process (a stopped one takes none).
inline bool signalPending(pid_t pid, int signal) {
  QFile status("/proc/" + QString::number(pid) + "/status");
  if (!status.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (!line.startsWith("ShdPnd:") && !line.startsWith("SigPnd:")) continue;
    const unsigned long long mask = line.mid(7).trimmed().toULongLong(nullptr, 16);
    if ((mask >> (signal - 1)) & 1u) return true;
  }
  return false;
}

// Until a worker held back with SIGSTOP has been sent `signal` (by the
// export, which passes a stop signal on), or has ended of it.
inline bool waitForSignalSent(const ExportWorker& worker, int signal) {
  const auto guard = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWorkerGuardMs);
  while (!signalPending(worker.pid, signal) && !ended(worker.pidfd)) {
    if (std::chrono::steady_clock::now() >= guard) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}
