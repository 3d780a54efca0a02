/*
 * Fits a native GL window into the part of its host widget that the parent shows. Host moves and
 * resizes recompute that rectangle, and a press on the GL window focuses the host.
 */
#include "app/gl_window_host.h"

#include <QEvent>
#include <QWindow>
#include <algorithm>

GlWindowHost::GlWindowHost(QWindow* glWindow, QWidget& parent) : QWidget(&parent), glWindow_(glWindow) {
  setFocusPolicy(Qt::StrongFocus);
  container_ = QWidget::createWindowContainer(glWindow, this);
  container_->setFocusPolicy(Qt::NoFocus);
  // The GL window gets its own mouse events, which no widget sees.
  glWindow->installEventFilter(this);
  // The cut at the right depends on the parent's width, which can change without a move or resize
  // of the host.
  parent.installEventFilter(this);
  placeGlWindow();
}

QRect GlWindowHost::glWindowPart() const {
  // With y() at -20 and height() 300, the part starts at 20 and is 280 high.
  const int cutAtTop = std::clamp(-y(), 0, height());
  const int cutAtRight = std::clamp(x() + width() - parentWidget()->width(), 0, width());
  return {0, cutAtTop, width() - cutAtRight, height() - cutAtTop};
}

bool GlWindowHost::eventFilter(QObject* watched, QEvent* event) {
  if (watched == glWindow_ && event->type() == QEvent::MouseButtonPress) setFocus(Qt::MouseFocusReason);
  if (watched == parentWidget() && event->type() == QEvent::Resize) placeGlWindow();
  return false;
}

void GlWindowHost::moveEvent(QMoveEvent* /*event*/) { placeGlWindow(); }

void GlWindowHost::resizeEvent(QResizeEvent* /*event*/) { placeGlWindow(); }

void GlWindowHost::placeGlWindow() { container_->setGeometry(glWindowPart()); }
