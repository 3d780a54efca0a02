/*
 * Multiplies in double before narrowing to float, so at a scale of 1/2048 a width of 1024 becomes
 * 0.5; advanceY is not set and keeps its default zero.
 */
#include "glyphs/glyph_metrics.h"

namespace glyphs {

namespace {

float inEm(FT_Pos designUnits, double scale) { return static_cast<float>(static_cast<double>(designUnits) * scale); }

}  // namespace

GlyphMetrics emMetrics(const FT_Glyph_Metrics& metrics, double scale) {
  GlyphMetrics em;
  em.blackBoxWidth = inEm(metrics.width, scale);
  em.blackBoxHeight = inEm(metrics.height, scale);
  em.originX = inEm(metrics.horiBearingX, scale);
  em.originY = inEm(metrics.horiBearingY, scale);
  em.advanceX = inEm(metrics.horiAdvance, scale);
  return em;
}

}  // namespace glyphs
