// The animation's moving values by a model of their own, written from the
// rules of the animation in plain doubles, floats and wide integers rather
// than with the scene's dynamic numbers and code: what the scene's long
// runs and the renderer's late first frames are compared with.
#pragma once

#include <cstdint>

#include "scene/dynamic_number.h"
#include "scene/frame_state.h"

// The animation's rules, stepped once per frame from a new scene object
// that was set up and given the five default names (About.a is 5).
struct AnimationModel {
  static constexpr int kNames = 5;

  double scrollY = -3;
  double scrollMark = 3;
  std::int64_t scrollCount = 0;
  bool crossed = false;
  double nameX = 0;
  double nameZ = -7;
  bool movingLeft = true;
  bool receding = true;
  std::int64_t nameAngle = 0;
  std::int64_t nameIndex = 0;
  float colorPhase = 0;
  double overlayAlpha = 0;
  bool fading = false;
  std::int64_t sphereTilt = 0;
  std::int64_t sphereSpin = 0;
  float yrot = 0;
  float zrot = 0;
  std::int64_t framesDrawn = 0;

  void stepColumn() {
    if (scrollY > scrollMark) {
      crossed = true;
      ++scrollCount;
      scrollMark = scrollY + 1;
      if (scrollCount > kNames) scrollY = -3;
    }
    scrollY += 0.05;
    if (scrollY > 720) scrollY = 0;
  }

  void stepName() {
    nameAngle += 2;
    if (nameX >= 0 && nameX <= 0.1 && nameZ >= -5 && ++nameIndex == kNames) nameIndex = 0;
    if (movingLeft) {
      nameX -= 0.2;
      movingLeft = !(nameX < -4);
    } else {
      movingLeft = nameX > 2;
      nameX += 0.2;
    }
    if (receding) {
      nameZ -= 0.3;
      receding = !(nameZ < -19);
    } else {
      receding = nameZ > -1;
      nameZ += 0.3;
    }
    colorPhase += 1.0F;
    if (colorPhase > 720.0F) colorPhase -= 720.0F;
  }

  void stepOthers() {
    sphereTilt += 15;
    sphereSpin += 7;
    if (sphereSpin > 2000) sphereTilt = sphereSpin = 0;
    if (fading) {
      overlayAlpha -= 0.08;
      fading = !(overlayAlpha < 0.2);
    } else {
      overlayAlpha += 0.08;
      fading = overlayAlpha > 0.7;
    }
    yrot = static_cast<float>(static_cast<double>(yrot) + 0.7);
    zrot = static_cast<float>(static_cast<double>(zrot) + (zrot < -5.0F ? 0.05 : -0.05));
  }

  void step() {
    stepColumn();
    stepName();
    stepOthers();
    ++framesDrawn;
  }

  // Whole numbers take 16 bits while they fit, 32 while those do.
  static DynamicNumber whole(std::int64_t value) {
    if (value >= INT16_MIN && value <= INT16_MAX) return DynamicNumber::int16(static_cast<std::int16_t>(value));
    return DynamicNumber::int32(static_cast<std::int32_t>(value));
  }

  // The state as the next frame begins, in the types the scene holds. Until
  // a first frame is drawn the values set up are integers, and the members
  // set-up leaves alone are empty.
  FrameState state() const {
    const bool first = framesDrawn == 0;
    FrameState s;
    s.scrollY = first ? whole(-3) : DynamicNumber::real(scrollY);
    s.scrollMark = crossed ? DynamicNumber::real(scrollMark) : whole(3);
    s.scrollCount = crossed ? whole(scrollCount) : DynamicNumber();
    s.nameX = first ? whole(0) : DynamicNumber::real(nameX);
    s.nameZ = first ? whole(-7) : DynamicNumber::real(nameZ);
    s.nameAngle = first ? DynamicNumber() : whole(nameAngle);
    s.nameIndex = whole(nameIndex);
    s.colorPhase = colorPhase;
    s.overlayAlpha = overlayAlpha;
    s.sphereTilt = first ? DynamicNumber() : whole(sphereTilt);
    s.sphereSpin = static_cast<std::int16_t>(sphereSpin);
    s.yrot = yrot;
    s.zrot = zrot;
    return s;
  }
};
