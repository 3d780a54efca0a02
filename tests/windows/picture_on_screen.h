// picMain's picture on a screenshot of the whole screen. Its top rows lie
// above the About window's client area by design and are never shown, so
// what the screen should hold is the rest of the renderer's frame, starting
// at the client area's top-left corner; the rows above that corner belong
// to the window's title bar or whatever lies there, and none of them may
// be the picture's hidden rows.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <optional>

#include "support/frame_difference.h"

struct PictureOnScreen {
  QPoint place;                 // the visible part's top-left corner: the client area's
  FrameDifference difference;   // the visible part against the frame's
  qsizetype hiddenRowsShown = 0;  // pixels above `place` that are like the picture's hidden rows there
  qsizetype hiddenRowsCompared = 0;
};

// The rows picMain has above the client area (at a scale of 1).
int hiddenPictureRows();

// `frame` less its hidden rows: what a window shows of it.
QImage visiblePart(const QImage& frame);

// Where the screen shows `frame`'s visible part, how closely, and whether
// the rows above it show the rest; none when it shows it nowhere.
std::optional<PictureOnScreen> findPicture(const QImage& screen, const QImage& frame);

// Whether `found` is the frame, as the offscreen renderer drew it, inside
// its window: the visible part within the frames' tolerance, and the rows
// above it nothing like the picture (a title bar may share a colour with
// the picture's hidden rows here and there: fewer than one pixel in ten).
bool isFrameInsideItsWindow(const PictureOnScreen& found);

// What the test says about `found` when it is not.
QString describe(const PictureOnScreen& found);
