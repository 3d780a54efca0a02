// Which lines of the credits column its clipping band can show. The column
// draws every name each frame while the band shows about seven lines, so on
// a long list nearly all of a frame's vertex work would go to lines that
// are cut away whole. A line the band cannot show is left undrawn; nothing
// else about it changes (see drawCreditLines).
#pragma once

#include <array>

class ColumnView {
 public:
  using Matrix = std::array<double, 16>;  // column-major, as GL keeps it
  using Box = std::array<int, 4>;         // x, y, width, height in window pixels

  // The view as GL has it now: the model-view at line 0's origin, the
  // projection, the viewport, and the band: the scissor box when the
  // scissor test is on, else the viewport.
  static ColumnView current();

  ColumnView(const Matrix& modelView, const Matrix& projection, const Box& viewport, const Box& band);

  // False only when the line `line` units below line 0, `glyphs`
  // characters long, lies wholly above or wholly below the band.
  bool mayShow(int line, int glyphs) const;

  // True when line `line` and every line after it, of any length that can
  // be printed, lie wholly below the band. Only a view in which each line
  // stands lower in the window than the one before can say so; any other
  // answers false.
  bool belowBandFrom(int line) const;

 private:
  // The lowest and highest window Y of a box `glyphs` wide on `line`;
  // false when a corner has no window position.
  bool windowSpan(int line, int glyphs, double& lowest, double& highest) const;

  Matrix clipFromLine0_;  // projection times model-view
  Box viewport_;
  Box band_;
};
