// A horizontal scroll bar whose arrow keys go the way its arrows point.
//
// QScrollBar inverts its key controls so that Up and Page Up move a
// vertical bar up, towards its minimum; on a horizontal bar that makes Left
// step towards the maximum. Here Left, Up and Page Up go towards the
// minimum and Right, Down and Page Down towards the maximum.
//
// The bar takes the focus by Tab, and the style draws no mark on a focused
// scroll bar; it gets the dotted focus rectangle that buttons and check
// boxes show.
#pragma once

#include <QScrollBar>

class HorizontalScrollBar final : public QScrollBar {
 public:
  explicit HorizontalScrollBar(QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};
