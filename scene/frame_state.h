// The scene's moving values: every value that a frame steps and the next
// frame reads. fontClass keeps them in one FrameState, so the frame trace,
// the tests of the animation and the scene itself read the same record.
//
// The fields keep the names the scene's documented members have (scrollY,
// nameAngle, yrot, ...), in the order of the trace's columns; the
// directions of the bouncing name and of the overlay's fade follow, which
// the trace leaves out.
//
// Adding a moving value is one field here and, when the trace shows it,
// one row of kTracedValues.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

#include "scene/dynamic_number.h"

struct FrameState {
  DynamicNumber scrollY;
  DynamicNumber scrollMark;
  DynamicNumber scrollCount;
  DynamicNumber nameX;
  DynamicNumber nameZ;
  DynamicNumber nameAngle;
  DynamicNumber nameIndex;
  float colorPhase = 0.0F;
  double overlayAlpha = 0.0;
  DynamicNumber sphereTilt;
  std::int16_t sphereSpin = 0;
  // The flag's angles about Y and Z (zrot is also its depth offset).
  float yrot = 0.0F;
  float zrot = 0.0F;
  bool nameMovingLeft = false;
  bool nameReceding = false;
  bool overlayFading = false;
};

// One value of the trace: its column's name and where FrameState holds it,
// in the value's own width.
struct TracedValue {
  using Field = std::variant<DynamicNumber FrameState::*, float FrameState::*, double FrameState::*,
                             std::int16_t FrameState::*>;
  std::string_view name;
  Field field;
};

// The trace's columns after the frame number, in order.
inline constexpr std::array<TracedValue, 13> kTracedValues{{
    {"scrollY", &FrameState::scrollY},
    {"scrollMark", &FrameState::scrollMark},
    {"scrollCount", &FrameState::scrollCount},
    {"nameX", &FrameState::nameX},
    {"nameZ", &FrameState::nameZ},
    {"nameAngle", &FrameState::nameAngle},
    {"nameIndex", &FrameState::nameIndex},
    {"colorPhase", &FrameState::colorPhase},
    {"overlayAlpha", &FrameState::overlayAlpha},
    {"sphereTilt", &FrameState::sphereTilt},
    {"sphereSpin", &FrameState::sphereSpin},
    {"yrot", &FrameState::yrot},
    {"zrot", &FrameState::zrot},
}};
