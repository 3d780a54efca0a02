// The floor of an opening: a window of the About window's size holding a
// GL surface where picMain sits, with a context made current on it and the
// viewport set, and nothing else: no controls, no scene.
#pragma once

#include <memory>

class QOpenGLContext;
class QWidget;
class QWindow;

class EmptyGlWindow {
 public:
  // Makes it and shows it.
  EmptyGlWindow();
  ~EmptyGlWindow();
  EmptyGlWindow(const EmptyGlWindow&) = delete;
  EmptyGlWindow& operator=(const EmptyGlWindow&) = delete;

 private:
  std::unique_ptr<QWidget> window_;
  QWindow* surface_ = nullptr;  // owned by its container in window_
  std::unique_ptr<QOpenGLContext> context_;
};
