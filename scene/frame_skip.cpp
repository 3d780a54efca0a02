// Frames passed over without drawing: every moving value takes the steps
// renderAll gives it, one IEEE operation at a time in its own width, so
// that the frame drawn after a skip begins exactly where it would have
// after drawing. Only the flag's wave is shortened, by its exact period.
#include <cstdint>

#include "scene/font_class.h"

namespace {

// The wave turns the profile one column a frame. Once every column has
// wrapped through the single-float hold (45 turns from any start), each
// value is a float, later wraps leave it unchanged, and 45 turns bring
// the profile back exactly. So past 90 turns only the remainder of a
// period is taken, after one whole period that makes every value a float
// (and leaves hold as the last of the real turns would).
std::int64_t waveTurnsFor(std::int64_t frames) {
  constexpr std::int64_t kPeriod = 45;
  if (frames <= 2 * kPeriod) return frames;
  return kPeriod + 1 + (frames - kPeriod - 1) % kPeriod;
}

}  // namespace

// The parts of a frame in renderAll's order. No value of one part is read
// by another, so the wave's turns may come after the other steps.
void fontClass::skipFrames(std::int64_t count) {
  for (std::int64_t frame = 0; frame < count; ++frame) {
    passColumnMark();
    scrollColumn();
    moveBouncingName();
    turnSpheres();
    restartSpheres();
    fadeOverlay();
    swingFlag();
  }
  for (std::int64_t turn = waveTurnsFor(count); turn > 0; --turn) waveFlag();
}
