// A bounded queue of frames between the drawing thread and a worker
// thread that writes them (the video's encoder, the frame images' writer).
// Its bound keeps memory flat however many frames a run has: the drawing
// waits while the worker is that many frames behind.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>

namespace credits_render {

template <typename Item>
class BoundedQueue {
 public:
  explicit BoundedQueue(std::size_t capacity) : capacity_(capacity) {}

  // Waits for room; false when the consumer has given up, so that the
  // producer does not wait for ever on a worker that stopped.
  bool push(Item frame) {
    std::unique_lock lock(mutex_);
    roomOrAbandoned_.wait(lock, [this] { return abandoned_ || frames_.size() < capacity_; });
    if (abandoned_) return false;
    frames_.push_back(std::move(frame));
    frameOrClosed_.notify_one();
    return true;
  }

  // No more frames will come; pop drains what is queued, then returns none.
  void close() {
    const std::lock_guard lock(mutex_);
    closed_ = true;
    frameOrClosed_.notify_one();
  }

  // Either side gives up: the queued frames are dropped, every push from
  // now on fails and pop returns none.
  void abandon() {
    const std::lock_guard lock(mutex_);
    abandoned_ = true;
    closed_ = true;
    frames_.clear();
    roomOrAbandoned_.notify_all();
    frameOrClosed_.notify_all();
  }

  bool abandoned() {
    const std::lock_guard lock(mutex_);
    return abandoned_;
  }

  // Waits for a frame; none once the queue is closed and empty.
  std::optional<Item> pop() {
    std::unique_lock lock(mutex_);
    frameOrClosed_.wait(lock, [this] { return closed_ || !frames_.empty(); });
    if (frames_.empty()) return std::nullopt;
    Item frame = std::move(frames_.front());
    frames_.pop_front();
    roomOrAbandoned_.notify_one();
    return frame;
  }

 private:
  const std::size_t capacity_;
  std::mutex mutex_;
  std::condition_variable roomOrAbandoned_;
  std::condition_variable frameOrClosed_;
  std::deque<Item> frames_;
  bool closed_ = false;
  bool abandoned_ = false;
};

}  // namespace credits_render
