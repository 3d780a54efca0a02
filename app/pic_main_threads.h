// The software renderer's rasterizer threads, chosen for picMain as the
// About window will draw it: its design size in the device pixels of the
// screen the windows open on.
#pragma once

#include "platform/process/process_run.h"

// picMain's device pixels at a device-pixel ratio of `ratio`: its design
// size in logical pixels, scaled in each direction.
long long picMainDevicePixels(double ratio);

// The primary screen's device-pixel ratio; 1 without a screen.
double primaryScreenRatio();

// picMain on the primary screen, as the start-up chooses the threads for
// it: once the application object exists, which knows the screen's scale,
// and before any window is shown, since on Wayland the first window shown
// starts the driver, which reads the setting only then.
platform::DrawnPicture picMainOnScreen();
