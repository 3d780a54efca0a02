#include "app/screen_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// The start of a span of `length` that keeps `start` where the span fits
// in [first, first + room), else moves back only as far as it must, and
// never before `first`.
int fittedStart(int start, int length, int first, int room) {
  return std::max(first, std::min(start, first + room - length));
}

}  // namespace

QPoint fittedClientTopLeft(const QRect& clientArea, const QMargins& frame, const QRect& available) {
  const QRect framed = clientArea.marginsAdded(frame);
  const int left = fittedStart(framed.left(), framed.width(), available.left(), available.width());
  const int top = fittedStart(framed.top(), framed.height(), available.top(), available.height());
  return {left + frame.left(), top + frame.top()};
}

void placeOnScreen(QWidget& window, const QRect& designArea, const QMargins& frame) {
  QScreen* screen = QGuiApplication::screenAt(designArea.topLeft());
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  QRect area = designArea;
  if (screen != nullptr) area.moveTopLeft(fittedClientTopLeft(designArea, frame, screen->availableGeometry()));
  window.setGeometry(area);
}

QMargins knownFrame(const QWidget* window) {
  if (window == nullptr || window->windowHandle() == nullptr) return {};
  return window->windowHandle()->frameMargins();
}
