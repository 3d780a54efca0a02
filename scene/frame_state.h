// The scene's moving values as a frame begins: what the frame trace writes
// and what the tests of the animation read. SceneProbe::frameState takes
// them from a scene.
#pragma once

#include <cstdint>

#include "scene/dynamic_number.h"

struct FrameState {
  // In the order of the trace's columns.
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
  float yrot = 0.0F;
  float zrot = 0.0F;
  // The bouncing name's directions, which the trace leaves out.
  bool nameMovingLeft = false;
  bool nameReceding = false;
};
