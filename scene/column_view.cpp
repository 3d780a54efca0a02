#include "scene/column_view.h"

#include <GL/gl.h>

#include <algorithm>
#include <limits>

#include "platform/text/visible_area.h"
#include "scene/print_codes.h"

namespace {

// A box every line's glyphs fit in, in em from the line's origin, with room
// to spare: no glyph of a text face advances 2 em or reaches beyond 1 em
// below its baseline or 2 em above it, and the solids are 0.2 em deep.
constexpr double kLeft = -1.0;
constexpr double kAdvancePerGlyph = 2.0;
constexpr double kBottom = -1.0;
constexpr double kTop = 2.0;
constexpr double kBack = -1.0;
constexpr double kFront = 1.0;
// A corner this close to the eye plane, or behind it, has no window
// position to compare: the line is taken as shown.
constexpr double kNearestW = 1e-6;

}  // namespace

ColumnView ColumnView::current() {
  Matrix modelView{};
  Matrix projection{};
  Box viewport{};
  Box band{};
  glGetDoublev(GL_MODELVIEW_MATRIX, modelView.data());
  glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
  glGetIntegerv(GL_VIEWPORT, viewport.data());
  if (glIsEnabled(GL_SCISSOR_TEST)) {
    glGetIntegerv(GL_SCISSOR_BOX, band.data());
  } else {
    band = viewport;
  }
  return ColumnView(modelView, projection, viewport, band);
}

ColumnView::ColumnView(const Matrix& modelView, const Matrix& projection, const Box& viewport, const Box& band)
    : clipFromLine0_(platform::product(projection, modelView)), viewport_(viewport), band_(band) {}

bool ColumnView::windowSpan(int line, int glyphs, double& lowest, double& highest) const {
  const double right = kLeft + kAdvancePerGlyph * (std::max(glyphs, 0) + 1);
  lowest = std::numeric_limits<double>::infinity();
  highest = -lowest;
  for (const double x : {kLeft, right}) {
    for (const double y : {kBottom, kTop}) {
      for (const double z : {kBack, kFront}) {
        const std::array<double, 4> clip = platform::transform(clipFromLine0_, {x, y - line, z, 1.0});
        if (!(clip[3] > kNearestW)) return false;
        const double windowY = platform::windowCoordinate(clip[1], clip[3], viewport_[1], viewport_[3]);
        lowest = std::min(lowest, windowY);
        highest = std::max(highest, windowY);
      }
    }
  }
  return true;
}

bool ColumnView::mayShow(int line, int glyphs) const {
  double lowest = 0.0, highest = 0.0;
  if (!windowSpan(line, glyphs, lowest, highest)) return true;
  return !platform::landsBelow(highest, band_[1]) && !platform::landsAbove(lowest, band_[1] + band_[3]);
}

bool ColumnView::belowBandFrom(int line) const {
  // A step down the column must not change a point's W (its distance from
  // the eye), and must lower its clip Y: then each later line lies lower.
  if (clipFromLine0_[4 + 3] != 0.0 || !(clipFromLine0_[4 + 1] > 0.0)) return false;
  double lowest = 0.0, highest = 0.0;
  // The longest text that can be printed; a longer one draws nothing.
  if (!windowSpan(line, PrintCodes::kBufferBytes, lowest, highest)) return false;
  return platform::landsBelow(highest, band_[1]);
}
