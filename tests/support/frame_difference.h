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

// How far a frame may be from the one it is compared with and still match.
// Two rasterizers may round an edge pixel's coverage or a texel's weight
// differently. Measured against this Mesa's llvmpipe: its softpipe, a
// rasterizer of another design, moves most pixels by 1 to 4 steps and
// about 200 edge pixels (of 135,315) by more than 16. A glyph left out of
// a name changes about 270 pixels beyond the tolerance, a frame drawn one
// step early or late about 14,000.
constexpr int kFrameChannelTolerance = 16;
constexpr qsizetype kFrameMostPixelsOver = 150;

FrameDifference compareFrames(const QImage& expected, const QImage& actual, int tolerance);
