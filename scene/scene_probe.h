// Read access to the scene's private state, for the frame trace and the
// tests; the scene's own code never uses it.
#pragma once

#include "gl/font_module.h"
#include "scene/font_class.h"
#include "scene/frame_gl_contract.h"
#include "scene/frame_state.h"

struct SceneProbe {
  static std::int32_t fontBase(const fontClass& s) { return s.fontBase; }
  // The moving values as they stand, read-only.
  static const FrameState& frameState(const fontClass& s) { return s.frame_; }
  static const std::vector<QString>& creditNames(const fontClass& s) { return s.creditNames; }
  static const std::array<GLuint, 4>& textures(const fontClass& s) { return s.textures; }
  // The image files the latest set-up drew as grey stand-ins, in slot order.
  static const QStringList& unreadImages(const fontClass& s) { return s.unreadImages_; }
  static const std::array<float, 4>& lightAmbient(const fontClass& s) { return s.lightAmbient; }
  static const std::array<float, 4>& lightDiffuse(const fontClass& s) { return s.lightDiffuse; }
  static const std::array<float, 4>& lightPosition(const fontClass& s) { return s.lightPosition; }
  static double flagPoint(const fontClass& s, int x, int y, int c) { return s.flagPoints[x][y][c]; }

  static void watchPrints(fontClass& s, std::function<void(const QString&)> watcher) {
    s.printWatcher_ = std::move(watcher);
  }
  static void watchParts(fontClass& s, std::function<void(FramePart)> watcher) {
    s.partWatcher_ = std::move(watcher);
  }

  // Parts of the frame on their own, for the benchmark that costs each
  // part; the caller sets up what renderAll sets around them.
  static void drawColumn(fontClass& s) { s.drawColumn(); }
  static void drawBouncingName(fontClass& s) { s.drawBouncingName(); }
  static void drawSphere(fontClass& s) { s.drawSphere(); }

  // The copied header (see header_cache.h).
  static bool headerCopiedBack(const fontClass& s) { return s.headerCache_.lastCopiedBack(); }
  static void drawHeaderEveryFrame(fontClass& s) { s.headerCache_.drawEveryFrame(); }
  static bool backgroundCopiedBack(const fontClass& s) { return s.backgroundCache_.lastCopiedBack(); }
  static void drawBackgroundEveryFrame(fontClass& s) { s.backgroundCache_.drawEveryFrame(); }
  static bool backgroundSparedABox(const fontClass& s) { return s.backgroundCache_.lastSparedABox(); }

  // The text printer itself, for the outline font's tests.
  static void glPrint(fontClass& s, const QString& text) { s.glPrint(text); }

  // The image readers, for the texture tests.
  static bool loadImageFile(fontClass& s, const QString& path, PixelBuffer& buffer) {
    return s.loadImageFile(path, buffer);
  }
};
