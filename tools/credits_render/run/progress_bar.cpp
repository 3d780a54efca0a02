/*
 * Formats a run's count, percentage, rate and time left as one line of text, and rewrites that
 * line in place on a stream. Both update and finish go through draw, which remembers how long the
 * last line was, so that a shorter line or a wipe can blank what it leaves on the screen. The
 * drawn_ flag tells whether a line stands there: without one there is nothing to wipe, and the
 * next update draws without waiting for the interval.
 */
#include "tools/credits_render/run/progress_bar.h"

#include <algorithm>
#include <cmath>

namespace credits_render {
namespace {

constexpr int kBarWidth = 30;

// Rounds to whole seconds before splitting them, so 59.6 gives 1:00 and not 0:60; 3661 gives
// 1:01:01.
std::string clockText(double seconds) {
  const auto whole = static_cast<std::int64_t>(std::llround(seconds));
  const std::int64_t hours = whole / 3600;
  const std::int64_t minutes = whole / 60 % 60;
  char text[48];
  if (hours > 0) {
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(hours),
                  static_cast<long long>(minutes), static_cast<long long>(whole % 60));
  } else {
    std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(minutes), static_cast<long long>(whole % 60));
  }
  return text;
}

std::string bar(std::int64_t done, std::int64_t total) {
  const double part = total > 0 ? std::clamp(static_cast<double>(done) / static_cast<double>(total), 0.0, 1.0) : 1.0;
  // Cut down, not rounded: 999 of 1000 fills 29 of the 30 cells, and the last one waits for the
  // last frame.
  const int filled = static_cast<int>(part * kBarWidth);
  // Appended rather than added to a leading literal, which GCC 12 at -O3
  // takes for an overlapping copy (-Wrestrict).
  std::string text = "[";
  text.append(filled, '#').append(kBarWidth - filled, '.').append("]");
  return text;
}

}  // namespace

std::string progressLine(std::int64_t done, std::int64_t total, double elapsedSeconds) {
  const double part = total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 1.0;
  char counts[96];
  std::snprintf(counts, sizeof counts, " %lld/%lld %3d%%", static_cast<long long>(done),
                static_cast<long long>(total), static_cast<int>(part * 100.0));
  std::string line = bar(done, total) + counts;
  // Guards both divisions below: no time elapsed, or a rate of zero while no frame is done.
  if (done <= 0 || elapsedSeconds <= 0.0) return line + "  -- frames/s  --:-- left";
  const double rate = static_cast<double>(done) / elapsedSeconds;
  char speed[48];
  std::snprintf(speed, sizeof speed, "  %.1f frames/s  ", rate);
  // 50 of 200 frames after 10 seconds make 5.0 frames/s, and the 150 left take 30 seconds: 0:30.
  return line + speed + clockText(static_cast<double>(total - done) / rate) + " left";
}

ProgressBar::ProgressBar(std::int64_t total, std::FILE* out)
    : total_(total), out_(out), start_(Clock::now()), lastDraw_(start_) {}

void ProgressBar::update(std::int64_t done) {
  const Clock::time_point now = Clock::now();
  if (drawn_ && now - lastDraw_ < kRedrawEvery) return;
  lastDraw_ = now;
  draw(done);
}

void ProgressBar::clearLine() {
  if (!drawn_) return;
  std::fprintf(out_, "\r%*s\r", static_cast<int>(lastLength_), "");
  std::fflush(out_);
  drawn_ = false;
}

void ProgressBar::finish(std::int64_t done) {
  draw(done);
  std::fputc('\n', out_);
  std::fflush(out_);
  drawn_ = false;
}

void ProgressBar::draw(std::int64_t done) {
  const double elapsed = std::chrono::duration<double>(Clock::now() - start_).count();
  std::string line = progressLine(done, total_, elapsed);
  // Blanks over the rest of a longer earlier line.
  const std::size_t length = line.size();
  if (length < lastLength_) line.append(lastLength_ - length, ' ');
  std::fprintf(out_, "\r%s", line.c_str());
  std::fflush(out_);
  // The length without the blanks, or the padding would be carried on into every later line.
  lastLength_ = length;
  drawn_ = true;
}

}  // namespace credits_render
