#include "app/scroll_bar.h"

#include <QKeyEvent>

HorizontalScrollBar::HorizontalScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

void HorizontalScrollBar::keyPressEvent(QKeyEvent* event) {
  const bool leftToRight = layoutDirection() == Qt::LeftToRight;
  switch (event->key()) {
    case Qt::Key_Left:
      triggerAction(leftToRight ? SliderSingleStepSub : SliderSingleStepAdd);
      break;
    case Qt::Key_Right:
      triggerAction(leftToRight ? SliderSingleStepAdd : SliderSingleStepSub);
      break;
    default:
      QScrollBar::keyPressEvent(event);
      return;
  }
  event->accept();
}
