#include "app/embedded_window_tabs.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

EmbeddedWindowTabs::EmbeddedWindowTabs(QWindow& window, QWidget& container)
    : QObject(&window), container_(&container) {
  window.installEventFilter(this);
}

bool EmbeddedWindowTabs::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (event->type() != QEvent::KeyPress || container_ == nullptr) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  // Shift+Tab comes as Backtab from the window system, as Tab with Shift
  // from some senders; the container's handling takes both, and leaves
  // Tab with Ctrl or Alt alone as every widget does.
  if (key != Qt::Key_Tab && key != Qt::Key_Backtab) return false;
  QCoreApplication::sendEvent(container_, event);
  return true;
}
