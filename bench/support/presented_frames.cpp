#include "bench/support/presented_frames.h"

#include <QEventLoop>
#include <QTimer>

#include "app/about.h"
#include "bench/support/process_clock.h"

PresentedFrames::PresentedFrames(About& about) : about_(about), lastDrawn_(about.framesDrawn()) {
  connection_ = QObject::connect(about.window()->Timer1, &QTimer::timeout, [this] { tick(); });
}

PresentedFrames::~PresentedFrames() { QObject::disconnect(connection_); }

void PresentedFrames::tick() {
  const long drawn = about_.framesDrawn();
  if (drawn == lastDrawn_) return;
  lastDrawn_ = drawn;
  wall_.push_back(::wallMs());
  cpu_.push_back(processCpuMs());
  if (wall_.size() == 2) atSecond_ = threadCpuNow();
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
  waiting_ = nullptr;
  return wall_.size() >= count;
}

ThreadCpu PresentedFrames::splitSinceSecond() const {
  return ThreadCpu{atLast_.callingMs - atSecond_.callingMs, atLast_.rasterizerMs - atSecond_.rasterizerMs,
                   atLast_.processMs - atSecond_.processMs, atLast_.rasterizerThreads};
}
