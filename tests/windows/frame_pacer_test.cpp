// The frame pacer on made-up clocks: where it places frames whose drawing
// takes uneven time, and when it leaves them alone.
#include "app/frame_pacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {
using Clock = FramePacer::Clock;
using Ms = std::chrono::duration<double, std::milli>;
constexpr std::chrono::milliseconds kBeat(33);
constexpr double kMarginMs = 0.25;

Clock::time_point at(double ms) {
  return Clock::time_point(std::chrono::duration_cast<Clock::duration>(Ms(1000.0 + ms)));
}
double msOf(Clock::time_point t) { return Ms(t - at(0)).count(); }

struct Frame {
  double tickLateMs;  // how late the tick came after its beat
  double readyMs;     // finished, after its beat
};

// Runs frames on consecutive beats from 0; the presentation times.
std::vector<double> present(FramePacer& pacer, const std::vector<Frame>& frames, int firstBeat = 0) {
  std::vector<double> shown;
  for (std::size_t k = 0; k < frames.size(); ++k) {
    const double beat = 33.0 * (firstBeat + static_cast<int>(k));
    pacer.tickStarted(at(beat + frames[k].tickLateMs), kBeat);
    shown.push_back(msOf(pacer.presentTime(at(beat + frames[k].readyMs))));
  }
  return shown;
}
}  // namespace

TEST(FramePacer, PresentsEveryFrameTheSameDistanceAfterItsBeat) {
  FramePacer pacer;
  // The slowest first, so every frame is held to it; the fourth tick comes
  // late, and still keeps its place.
  const std::vector<double> shown =
      present(pacer, {{0, 14}, {0, 9}, {0, 12}, {4, 13}, {0.5, 8}, {0, 13.9}, {1, 10}});
  for (std::size_t k = 0; k < shown.size(); ++k) {
    EXPECT_DOUBLE_EQ(shown[k], 33.0 * static_cast<double>(k) + 14 + kMarginMs) << "frame " << k;
  }
}

TEST(FramePacer, ASlowerFrameMovesTheLaterFramesBackNotTheEarlierOnes) {
  FramePacer pacer;
  const std::vector<double> shown = present(pacer, {{0, 10}, {0, 9}, {0, 16}, {0, 11}});
  EXPECT_DOUBLE_EQ(shown[1], 33 + 10 + kMarginMs);
  EXPECT_DOUBLE_EQ(shown[2], 66 + 16 + kMarginMs);  // later than the hold: only the margin
  EXPECT_DOUBLE_EQ(shown[3], 99 + 16 + kMarginMs);
}

// The hold remembers the slowest frame for seconds: frames that vary keep
// their spacing, rather than each slow one after a quiet second being
// shown late and jolting the two intervals around it.
TEST(FramePacer, ASlowFrameEveryTwoSecondsKeepsTheHold) {
  FramePacer pacer;
  std::vector<Frame> frames;
  for (int k = 0; k < 200; ++k) frames.push_back({0, k % 60 == 0 ? 14.0 : 9.0});
  const std::vector<double> shown = present(pacer, frames);
  for (std::size_t k = 0; k < shown.size(); ++k) {
    EXPECT_DOUBLE_EQ(shown[k], 33.0 * static_cast<double>(k) + 14 + kMarginMs) << "frame " << k;
  }
}

// A frame that takes most of a beat (26 of 33 ms, as a busy machine's
// software renderer can) still has room to be held to.
TEST(FramePacer, SpacesFramesUpToFourFifthsOfABeat) {
  FramePacer pacer;
  const std::vector<double> shown = present(pacer, {{0, 12}, {0, 26}, {0, 14}});
  EXPECT_DOUBLE_EQ(shown[1], 33 + 26 + kMarginMs);
  EXPECT_DOUBLE_EQ(shown[2], 66 + 26 + kMarginMs);
}

TEST(FramePacer, LeavesAloneFramesItCannotSpace) {
  FramePacer pacer;
  // No tick of its own.
  EXPECT_EQ(pacer.presentTime(at(5)), at(5));
  // Slower than four fifths of a beat: shown when ready, and not held
  // against by the frames after it.
  const std::vector<double> shown = present(pacer, {{0, 10}, {0, 30}, {0, 9}});
  EXPECT_DOUBLE_EQ(shown[1], 33 + 30);
  EXPECT_DOUBLE_EQ(shown[2], 66 + 10 + kMarginMs);
  // A second frame for the same tick.
  EXPECT_EQ(pacer.presentTime(at(70)), at(70));
}

TEST(FramePacer, FindsTheNewBeatWhenTheTimerIsRestarted) {
  FramePacer pacer;
  present(pacer, {{0, 12}, {0, 10}});
  // Stopped, then started again a third of a beat off the old one: the
  // new ticks are on time, not late on the old beat.
  FramePacer::Clock::time_point restart = at(33.0 * 10 + 11);
  pacer.tickStarted(restart, kBeat);
  EXPECT_DOUBLE_EQ(msOf(pacer.presentTime(restart + std::chrono::milliseconds(5))), 33.0 * 10 + 11 + 12 + kMarginMs);
  pacer.tickStarted(restart + kBeat, kBeat);
  EXPECT_DOUBLE_EQ(msOf(pacer.presentTime(restart + kBeat + std::chrono::milliseconds(5))),
                   33.0 * 11 + 11 + 12 + kMarginMs);
  // A new interval: the frames of the old one no longer count.
  const FramePacer::Clock::time_point faster = at(1000);
  pacer.tickStarted(faster, std::chrono::milliseconds(20));
  EXPECT_DOUBLE_EQ(msOf(pacer.presentTime(faster + std::chrono::milliseconds(4))), 1000 + 4 + kMarginMs);
}

TEST(FramePacer, AnEarlierTickMovesTheBeatForward) {
  FramePacer pacer;
  // The first tick was late by 3 ms; the second shows where the beat is.
  const std::vector<double> shown = present(pacer, {{3, 10}, {0, 10}, {0, 10}});
  EXPECT_DOUBLE_EQ(shown[2], 66 + 10 + kMarginMs);
}
