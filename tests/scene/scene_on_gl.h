// A scene set up on a real offscreen GL context, with names handed over as
// the About window's main does: the starting point of every frame test.
#pragma once

#include <QImage>
#include <QStringList>
#include <functional>
#include <string_view>

#include "scene/font_class.h"
#include "support/offscreen_gl.h"
#include "support/test_about.h"

// A picture's pixels as one number, for comparing long runs of frames.
inline std::size_t pictureHash(const QImage& image) {
  return std::hash<std::string_view>{}(
      std::string_view(reinterpret_cast<const char*>(image.constBits()), static_cast<std::size_t>(image.sizeInBytes())));
}

struct SceneOnGl {
  static constexpr QSize kPicMainSize{465, 291};

  // An empty list hands nothing over: the state of a first opening whose
  // hand-off has not come yet (a names array always has its empty last
  // element).
  explicit SceneOnGl(const QStringList& names = TestAbout::defaultNames()) : SceneOnGl(kPicMainSize, names) {}
  SceneOnGl(QSize size, const QStringList& names) : gl(size) {
    scene.Initialize();
    if (!names.isEmpty()) about.handOver(scene, names);
  }

  void step(int frames) {
    for (int k = 0; k < frames; ++k) scene.renderAll();
  }

  // Declared in this order so the scene goes first, while its context is
  // still current.
  OffscreenGl gl;
  TestAbout about;
  fontClass scene{about};
};
