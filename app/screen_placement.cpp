#include "app/screen_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// The sums below are taken in 64 bits: a screen's available area may reach
// the ends of int (a screen of a scale factor near 0 is billions of
// logical pixels wide), and its width, one more than right - left, is then
// past them.
using Coordinate = std::int64_t;

// The start of a span of `length` that keeps `start` where the span fits
// in [first, first + room), else moves back only as far as it must, and
// never before `first`.
Coordinate fittedStart(Coordinate start, Coordinate length, Coordinate first, Coordinate room) {
  return std::max(first, std::min(start, first + room - length));
}

Coordinate width(const QRect& r) { return Coordinate{r.right()} - r.left() + 1; }
Coordinate height(const QRect& r) { return Coordinate{r.bottom()} - r.top() + 1; }

// Back into an int. The fitted start lies between the area's first pixel
// and the design position, both ints; only the frame added back could pass
// the end.
int clamped(Coordinate c) {
  return static_cast<int>(std::clamp<Coordinate>(c, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

QPoint fittedClientTopLeft(const QRect& clientArea, const QMargins& frame, const QRect& available) {
  const QRect framed = clientArea.marginsAdded(frame);
  const Coordinate left = fittedStart(framed.left(), width(framed), available.left(), width(available));
  const Coordinate top = fittedStart(framed.top(), height(framed), available.top(), height(available));
  return {clamped(left + frame.left()), clamped(top + frame.top())};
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
