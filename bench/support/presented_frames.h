// The frames the About window's timer presents, as they come: the wall
// time and the process's CPU time right after each tick that drew one.
//
// It listens to Timer1 after the About object does (slots run in the order
// they were connected), so a tick's frame is done, swap included, when it
// is noted; a tick that drew nothing is not noted. The split of CPU time
// by thread is read at one chosen frame and at the last one waited for:
// reading every thread's times at every frame would cost more than the
// little it adds.
#pragma once

#include <QMetaObject>
#include <cstddef>
#include <vector>

#include "bench/support/thread_clock.h"

class About;
class QEventLoop;

class PresentedFrames {
 public:
  // Starts listening to the loaded About window's timer; the split by
  // thread starts at frame `splitFrom` (the first noted is frame 1).
  explicit PresentedFrames(About& about, std::size_t splitFrom = 2);
  ~PresentedFrames();
  PresentedFrames(const PresentedFrames&) = delete;
  PresentedFrames& operator=(const PresentedFrames&) = delete;

  // Runs the event loop until `count` frames have been noted or
  // timeoutMs has passed; false on the timeout.
  bool waitFor(std::size_t count, int timeoutMs);

  const std::vector<double>& wallMs() const { return wall_; }
  const std::vector<double>& cpuMs() const { return cpu_; }
  // The CPU time by thread from frame `splitFrom` to the last one waited
  // for, and the rasterizer threads running at the last.
  ThreadCpu split() const;

 private:
  void tick();

  About& about_;
  long lastDrawn_;
  std::vector<double> wall_;
  std::vector<double> cpu_;
  std::size_t splitFrom_;
  ThreadCpu atSplitStart_;
  ThreadCpu atLast_;
  QMetaObject::Connection connection_;
  QEventLoop* waiting_ = nullptr;  // the loop of waitFor, while it runs
  std::size_t wanted_ = 0;
};
