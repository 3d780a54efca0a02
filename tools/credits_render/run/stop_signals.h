// SIGINT, SIGTERM and SIGHUP. The first one while the frames are drawn
// stops the drawing after the frame being drawn, and the run finishes its
// outputs with the frames it has; a second one, or one that comes before
// the drawing begins, ends the workers of a split export
// (run/live_workers.h), removes the outputs not yet finished
// (output/unfinished_files.h) and ends the program at once. Either way
// its exit status is 128 plus the signal's number.
//
// The signals are blocked in every thread and taken by one thread of
// their own that waits for them (sigwait): what it does on a signal is
// ordinary code, and the drawing thread only reads a flag between frames.
#pragma once

#include <array>
#include <csignal>
#include <string>

namespace credits_render::stop_signals {

inline constexpr int kExitBase = 128;
// The signals that stop a run.
inline constexpr std::array<int, 3> kStopSignals{SIGINT, SIGTERM, SIGHUP};

// From main, before any other thread is started: the threads started
// after it inherit the blocked signals.
void catchStopSignals();
// From now on the first signal asks the drawing to stop.
void drawingBegins();
// The signal that asked the run to stop, or 0.
int stopSignal();
// "SIGINT", "SIGTERM", "SIGHUP".
std::string nameOf(int signal);

}  // namespace credits_render::stop_signals
