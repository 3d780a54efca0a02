#include "app/gl_window_host.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QWindow>

GlWindowHost::GlWindowHost(QWindow* glWindow, QWidget& parent) : QWidget(&parent) {
  setFocusPolicy(Qt::StrongFocus);
  QWidget* container = QWidget::createWindowContainer(glWindow, this);
  container->setFocusPolicy(Qt::NoFocus);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(container);
  // The GL window gets its own mouse events, which no widget sees.
  glWindow->installEventFilter(this);
}

bool GlWindowHost::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) setFocus(Qt::MouseFocusReason);
  return false;
}
