// The About window in front of the main window it belongs to, as Windows
// keeps a window whose owner is disabled.
//
// The window system is told that the About window belongs to the main
// window (its transient parent): window managers keep it above the main
// window, and on Wayland, which has no hint to keep a window out of the
// taskbar, it is the main window's dialog rather than a window of its own.
//
// While the main window is disabled, activating it (from the taskbar, with
// Alt+Tab) or clicking it brings the About window to the front, restored
// if it was minimised, with the keyboard. Without that, a window manager
// that minimises the About window anyway (openbox offers its minimise
// button on every window) left a disabled main window that took the
// keyboard and did nothing with it, and only the window manager's own
// window list brought About back.
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

class OwnerActivation final : public QObject {
 public:
  // Lives as long as `owned`, whose child it is. With no owner it does
  // nothing.
  OwnerActivation(QWidget& owned, QWidget* owner);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void bringOwnedToFront();

  QWidget& owned_;
  QPointer<QWidget> owner_;
  QPointer<QWindow> ownerWindow_;
};
