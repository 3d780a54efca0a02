// How far a rendered frame is from a stored one, pixel by pixel. Two GL
// rasterizers (Mesa releases among them) may shade the odd edge pixel a
// little differently, so a frame matches when few pixels differ by more
// than a small amount in any channel.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>

struct FrameDifference {
  bool sameSize = false;
  qsizetype pixelsOver = 0;  // pixels with a channel further off than the tolerance
  int worst = 0;             // the largest channel difference of any pixel
  QPoint worstAt;
  QRgb expectedAtWorst = 0;
  QRgb actualAtWorst = 0;
  // Black where the frames agree, dark grey where they differ within the
  // tolerance, red (brighter for larger differences) where beyond it.
  QImage picture;
};

FrameDifference compareFrames(const QImage& expected, const QImage& actual, int tolerance);
