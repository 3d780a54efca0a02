/*
 * Each timer tick that raised the About object's frame count is noted with its wall and process
 * CPU time. waitFor runs an event loop that tick ends, through waiting_, once enough frames are
 * in.
 */
#include "bench/support/presented_frames.h"

#include <QEventLoop>
#include <QTimer>

#include "app/about.h"
#include "bench/support/process_clock.h"

PresentedFrames::PresentedFrames(About& about, std::size_t splitFrom)
    : about_(about), lastDrawn_(about.framesDrawn()), splitFrom_(splitFrom) {
  connection_ = QObject::connect(about.window()->Timer1, &QTimer::timeout, [this] { tick(); });
}

// The lambda holds this and has no receiver object to end the connection, so it must be cut here.
PresentedFrames::~PresentedFrames() { QObject::disconnect(connection_); }

void PresentedFrames::tick() {
  const long drawn = about_.framesDrawn();
  if (drawn == lastDrawn_) return;
  lastDrawn_ = drawn;
  wall_.push_back(::wallMs());
  cpu_.push_back(processCpuMs());
  // Read after the push, so a splitFrom_ of 131 with 431 frames wanted spans 300 frames.
  if (wall_.size() == splitFrom_) atSplitStart_ = threadCpuNow();
  if (waiting_ != nullptr && wall_.size() >= wanted_) {
    atLast_ = threadCpuNow();
    waiting_->quit();
  }
}

bool PresentedFrames::waitFor(std::size_t count, int timeoutMs) {
  if (wall_.size() >= count) return true;
  QEventLoop loop;
  QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
  wanted_ = count;
  waiting_ = &loop;
  loop.exec();
  // Later ticks must not reach the loop, which dies on return.
  waiting_ = nullptr;
  return wall_.size() >= count;
}

ThreadCpu PresentedFrames::split() const {
  return ThreadCpu{atLast_.callingMs - atSplitStart_.callingMs, atLast_.rasterizerMs - atSplitStart_.rasterizerMs,
                   atLast_.processMs - atSplitStart_.processMs, atLast_.rasterizerThreads};
}
