/*
 * Works out picMain's size in whole device pixels from its design twips and the primary screen's
 * ratio.
 */
#include "app/pic_main_threads.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "scene/pic_main_design.h"
#include "scene/twips_geometry.h"

long long picMainDevicePixels(double ratio) {
  // Each side is rounded before multiplying: 100.5 by 10 counts as 101 * 10 = 1010.
  const long long width = std::lround(kPicMainDesign.width / twips::kPerPixel * ratio);
  const long long height = std::lround(kPicMainDesign.height / twips::kPerPixel * ratio);
  return width * height;
}

double primaryScreenRatio() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

platform::DrawnPicture picMainOnScreen() {
  // The screen is read only when this runs, since callers may build their settings before the
  // application object exists.
  return {.devicePixelsOnScreen = [] { return picMainDevicePixels(primaryScreenRatio()); }};
}
