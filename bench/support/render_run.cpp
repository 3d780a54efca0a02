/*
 * Runs the program as a child process and times it from just before its start until its end is
 * seen.
 */
#include "bench/support/render_run.h"

#include <sched.h>

#include <QElapsedTimer>
#include <QProcess>
#include <cstdio>

namespace {

// The first `cores` of the cores allowed now.
cpu_set_t firstAllowedCores(int cores) {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  sched_getaffinity(0, sizeof allowed, &allowed);
  cpu_set_t chosen;
  CPU_ZERO(&chosen);
  // With CPUs 1, 4 and 6 allowed and two cores asked for, this takes 1 and 4; asking for more than
  // are allowed takes them all.
  for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < cores; ++cpu) {
    if (!CPU_ISSET(cpu, &allowed)) continue;
    CPU_SET(cpu, &chosen);
    ++taken;
  }
  return chosen;
}

}  // namespace

double renderRunSeconds(const QString& program, const QStringList& args, int cores) {
  QProcess process;
  if (cores > 0) {
    const cpu_set_t chosen = firstAllowedCores(cores);
    // Runs in the child before the program is executed, so this process keeps its own affinity.
    process.setChildProcessModifier([chosen] { sched_setaffinity(0, sizeof chosen, &chosen); });
  }
  QElapsedTimer timer;
  timer.start();
  process.start(program, args);
  // False too when the program could not start, or after ten minutes.
  if (!process.waitForFinished(10 * 60 * 1000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    std::fprintf(stderr, "credits-render failed: %s\n", process.readAllStandardError().constData());
    return -1;
  }
  return static_cast<double>(timer.nsecsElapsed()) * 1e-9;
}
