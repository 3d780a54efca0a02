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
#pragma once

#include <QWidget>

class QWindow;

class GlWindowHost final : public QWidget {
 public:
  // Shows `glWindow` (which the host's container comes to own), filling
  // the host.
  GlWindowHost(QWindow* glWindow, QWidget& parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
