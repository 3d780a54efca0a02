#include "app/key_preview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

KeyPreview::KeyPreview(QWidget& window, KeyDown keyDown) : window_(&window), keyDown_(std::move(keyDown)) {
  qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview() { qApp->removeEventFilter(this); }

bool KeyPreview::eventFilter(QObject* receiver, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !isMeantForWindow(receiver)) return false;
  // A modal box above the window owns the keyboard.
  if (QApplication::activeModalWidget() != nullptr) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // A key that passes on unused is seen again on its way from the native
  // window to the focused control and up its parents; the handler acts on
  // one key only, and that one is used up at first sight.
  return keyDown_(key->key(), key->modifiers());
}

bool KeyPreview::isMeantForWindow(QObject* receiver) const {
  if (window_ == nullptr || receiver == nullptr) return false;
  if (receiver->isWidgetType()) return static_cast<QWidget*>(receiver)->window() == window_;
  if (receiver->isWindowType()) return isInsideWindow(static_cast<QWindow*>(receiver));
  return false;
}

bool KeyPreview::isInsideWindow(const QWindow* window) const {
  // The GL window inside picMain's container is a native child of the
  // window once it is shown, which is when it can get keys.
  const QWindow* top = window_->windowHandle();
  for (const QWindow* w = window; w != nullptr; w = w->parent()) {
    if (w == top) return true;
  }
  return false;
}
