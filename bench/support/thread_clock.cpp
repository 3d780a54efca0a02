#include "bench/support/thread_clock.h"

#include <dirent.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// utime + stime of one thread in milliseconds, and its name, from
// /proc/self/task/TID/stat; false when the thread has gone meanwhile.
bool readTask(const std::string& tid, double& ms, std::string& name) {
  std::FILE* file = std::fopen(("/proc/self/task/" + tid + "/stat").c_str(), "r");
  if (file == nullptr) return false;
  char line[1024] = {};
  const bool read = std::fgets(line, sizeof line, file) != nullptr;
  std::fclose(file);
  // The name is in parentheses and may hold blanks; the fields after the
  // last ')' are numbered from 3 (state).
  const char* open = std::strchr(line, '(');
  const char* close = std::strrchr(line, ')');
  if (!read || open == nullptr || close == nullptr) return false;
  name.assign(open + 1, close);
  unsigned long utime = 0, stime = 0;
  if (std::sscanf(close + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) != 2) return false;
  ms = static_cast<double>(utime + stime) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
  return true;
}

}  // namespace

ThreadCpu threadCpuNow() {
  ThreadCpu cpu;
  const std::string self = std::to_string(static_cast<long>(syscall(SYS_gettid)));
  DIR* tasks = opendir("/proc/self/task");
  if (tasks == nullptr) return cpu;
  while (const dirent* entry = readdir(tasks)) {
    if (entry->d_name[0] == '.') continue;
    double ms = 0.0;
    std::string name;
    if (!readTask(entry->d_name, ms, name)) continue;
    cpu.processMs += ms;
    if (self == entry->d_name) cpu.callingMs += ms;
    if (name.rfind("llvmpipe", 0) != 0) continue;
    cpu.rasterizerMs += ms;
    ++cpu.rasterizerThreads;
  }
  closedir(tasks);
  return cpu;
}
