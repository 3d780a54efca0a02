// Where a window is placed on its screen.
//
// Each window has a design position, chosen on a screen of 96 dots per
// inch at a scale of 1. On a scaled screen (a scale factor of 2 on a
// 1280 x 1024 screen gives 640 x 512 logical pixels) that position can put
// part of the window off the screen, with its buttons out of reach. So a
// window keeps its design position where it fits in the screen's
// available area (the panels left out), and otherwise moves left or up
// only as far as it must; a window larger than the area keeps its top
// left corner, with its title bar, on the screen.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

// The top left corner of the client area for a client area of
// `clientArea` (at its design position) inside a frame of `frame`, on a
// screen whose available area is `available`.
QPoint fittedClientTopLeft(const QRect& clientArea, const QMargins& frame, const QRect& available);

// Gives `window` the client area `designArea`, moved to fit the available
// area of the screen at its design position. `frame` is the frame that the
// window manager is expected to add around it: a window's own frame is
// known only once it is shown.
void placeOnScreen(QWidget& window, const QRect& designArea, const QMargins& frame = {});

// The frame around `window` as far as it is known, none before it is shown.
QMargins knownFrame(const QWidget* window);
