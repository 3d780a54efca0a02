/*
 * Left and Right become slider actions here; other keys go to QScrollBar, and the focus mark is
 * painted over the finished bar.
 */
#include "app/scroll_bar.h"

#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

HorizontalScrollBar::HorizontalScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

void HorizontalScrollBar::keyPressEvent(QKeyEvent* event) {
  // Right to left, the minimum is at the right end, so Left adds: 5 becomes 6 with a single step
  // of 1.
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

void HorizontalScrollBar::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  if (!hasFocus()) return;
  QStylePainter painter(this);
  QStyleOptionFocusRect mark;
  mark.initFrom(this);
  // One pixel in on each side: a 100 x 16 bar gets a 98 x 14 mark.
  mark.rect = rect().adjusted(1, 1, -1, -1);
  painter.drawPrimitive(QStyle::PE_FrameFocusRect, mark);
}
