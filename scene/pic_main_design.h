// picMain's design geometry. The on-screen GL window, the offscreen
// renderer's picture area and the tests' windowless one all start from it.
#pragma once

#include "scene/twips_geometry.h"

// The top 240 twips lie above the About window's client area, so the inner
// size is 465 x 291 logical pixels.
inline constexpr twips::Rect kPicMainDesign{0, -240, 6975, 4365};
