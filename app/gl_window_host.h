// picMain's widget on screen: a focusable widget that shows the native GL
// window inside it and keeps the keyboard for the About window.
//
// A window container hands the window system's keyboard focus to its
// native window whenever it gets the widget focus, and then gives up the
// widget focus itself. Under a window manager that left the About window
// with no focused control: Tab started from the window's own place in the
// chain, and a walk that came back to picMain while the GL window held the
// keyboard was passed straight on to the next control, so stops were
// skipped both ways. Here the container takes no focus; this widget takes
// it in its place, the keyboard stays with the About window, and Tab,
// Shift+Tab and the key preview work as for any other control. A click on
// the GL area gives this widget the focus, as a click on a control does.
//
// The GL window covers only the part of the host that lies inside the
// About window. picMain's top rows lie above the window's client area by
// design. Under X11 the window system clips a child window to its parent,
// but a Wayland compositor shows a subsurface whole, and those rows were
// drawn over the title bar. So the native window is cut where the host
// leaves its parent at the top or the right, never at the bottom or the
// left: GL counts window coordinates from the bottom-left corner, so with
// the view still set for the whole picture every pixel lands where it
// would on the whole window, and the rows above the window are drawn into
// nothing.
#pragma once

#include <QWidget>

class QWindow;

class GlWindowHost final : public QWidget {
 public:
  // Shows `glWindow` (which the host's container comes to own) in the part
  // of the host inside `parent`.
  GlWindowHost(QWindow* glWindow, QWidget& parent);

  // Where the GL window lies, in the host's coordinates.
  QRect glWindowPart() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void placeGlWindow();

  QWindow* glWindow_;
  QWidget* container_;
};
