// One whole run of credits-render for the benchmarks that time the
// program: start-up, the About window's load, the frames and the outputs'
// ends, on the wall clock.
#pragma once

#include <QStringList>

// The run's wall time in seconds, negative (with the program's stderr
// printed) when it failed. cores > 0 keeps the program to that many of
// the cores this process may use (its affinity, as taskset sets it);
// the program then chooses its rasterizer threads for them.
double renderRunSeconds(const QString& program, const QStringList& args, int cores = 0);
