/*
 * Finds the picture's visible part on a screenshot, then compares the rows just above it with the
 * frame's hidden rows, to tell a picture clipped to its window from one drawn over what lies
 * above.
 */
#include "picture_on_screen.h"

#include <algorithm>
#include <cmath>

#include "frame_search.h"
#include "scene/pic_main_design.h"

namespace {

constexpr qsizetype kHiddenRowsLikeThePictureOneIn = 10;

}  // namespace

// The design's top is in twips and negative for a picture that starts above its container, hence
// the sign.
int hiddenPictureRows() { return static_cast<int>(std::lround(-kPicMainDesign.top / twips::kPerPixel)); }

QImage visiblePart(const QImage& frame) {
  return frame.copy(0, hiddenPictureRows(), frame.width(), frame.height() - hiddenPictureRows());
}

std::optional<PictureOnScreen> findPicture(const QImage& screen, const QImage& frame) {
  const QImage visible = visiblePart(frame);
  const std::optional<QPoint> place = findFrame(screen, visible, kFrameChannelTolerance);
  if (!place) return std::nullopt;
  PictureOnScreen found;
  found.place = *place;
  found.difference =
      compareFrames(visible, screen.copy(QRect(*place, visible.size())), kFrameChannelTolerance);
  // The rows above, as far as the screen goes up.
  const int rows = std::min(hiddenPictureRows(), place->y());
  const QRect above(place->x(), place->y() - rows, frame.width(), rows);
  // The screen rows are matched with the lowest hidden rows: with 10 hidden and the place at y =
  // 3, screen rows 0 to 2 are compared with frame rows 7 to 9.
  const FrameDifference hidden =
      compareFrames(frame.copy(above.translated(-place->x(), hiddenPictureRows() - place->y())),
                    screen.copy(above), kFrameChannelTolerance);
  found.hiddenRowsCompared = qsizetype{above.width()} * above.height();
  found.hiddenRowsShown = found.hiddenRowsCompared - hidden.pixelsOver;
  return found;
}

// Of 1000 pixels compared above, 99 alike pass (990 < 1000) and 100 do not. With none compared, 0
// < 0 fails, so a place at the screen's top edge does not count as inside.
bool isFrameInsideItsWindow(const PictureOnScreen& found) {
  return found.difference.pixelsOver <= kFrameMostPixelsOver &&
         found.hiddenRowsShown * kHiddenRowsLikeThePictureOneIn < found.hiddenRowsCompared;
}

QString describe(const PictureOnScreen& found) {
  return QStringLiteral("the picture's visible part at (%1, %2) has %3 pixels off by more than %4 (at most %5 may "
                        "be); of the %6 pixels above it, %7 are like the picture's hidden rows (fewer than one in %8 "
                        "may be)")
      .arg(found.place.x())
      .arg(found.place.y())
      .arg(found.difference.pixelsOver)
      .arg(kFrameChannelTolerance)
      .arg(kFrameMostPixelsOver)
      .arg(found.hiddenRowsCompared)
      .arg(found.hiddenRowsShown)
      .arg(kHiddenRowsLikeThePictureOneIn);
}
