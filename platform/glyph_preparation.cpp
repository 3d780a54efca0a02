#include "platform/glyph_preparation.h"

#include <optional>
#include <system_error>

#include "platform/code_page.h"
#include "platform/glyph_outline.h"

namespace win {

namespace {

FT_UInt glyphIndexOf(FT_Face face, DWORD code) {
  const std::optional<char32_t> character = ansiCodeToUnicode(static_cast<BYTE>(code));
  // An undefined code, like a character the face lacks, gets the face's
  // missing-glyph shape, glyph 0.
  return character ? FT_Get_Char_Index(face, *character) : 0;
}

GLYPHMETRICSFLOAT metricsOf(const FT_GlyphSlot slot, double scale) {
  const FT_Glyph_Metrics& m = slot->metrics;
  GLYPHMETRICSFLOAT metrics{};
  metrics.gmfBlackBoxX = static_cast<FLOAT>(static_cast<double>(m.width) * scale);
  metrics.gmfBlackBoxY = static_cast<FLOAT>(static_cast<double>(m.height) * scale);
  metrics.gmfptGlyphOrigin.x = static_cast<FLOAT>(static_cast<double>(m.horiBearingX) * scale);
  metrics.gmfptGlyphOrigin.y = static_cast<FLOAT>(static_cast<double>(m.horiBearingY) * scale);
  metrics.gmfCellIncX = static_cast<FLOAT>(static_cast<double>(m.horiAdvance) * scale);
  metrics.gmfCellIncY = 0.0F;
  return metrics;
}

}  // namespace

GlyphPreparation::GlyphPreparation(FT_Face face, DWORD first, DWORD count, FLOAT deviation, FLOAT extrusion)
    : face_(face),
      first_(first),
      count_(count),
      scale_(1.0 / face->units_per_EM),
      tolerance_(deviation > 0.0F ? deviation * face->units_per_EM : 1.0),
      extrusion_(extrusion),
      glyphs_(std::make_unique<PreparedGlyph[]>(count)) {
  try {
    worker_ = std::thread([this] { prepareAll(); });
  } catch (const std::system_error&) {
    prepareAll();  // no thread to be had: the same work, in turn
  }
}

GlyphPreparation::~GlyphPreparation() {
  if (worker_.joinable()) worker_.join();
}

const PreparedGlyph& GlyphPreparation::glyph(std::size_t k) {
  std::size_t ready = ready_.load(std::memory_order_acquire);
  while (ready <= k) {
    ready_.wait(ready, std::memory_order_acquire);
    ready = ready_.load(std::memory_order_acquire);
  }
  if (failure_) std::rethrow_exception(failure_);
  return glyphs_[k];
}

void GlyphPreparation::prepareAll() noexcept {
  try {
    FlatOutline scratch;
    for (std::size_t k = 0; k < count_; ++k) {
      prepare(first_ + static_cast<DWORD>(k), glyphs_[k], scratch);
      ready_.store(k + 1, std::memory_order_release);
      ready_.notify_one();
    }
  } catch (...) {
    failure_ = std::current_exception();
    ready_.store(count_, std::memory_order_release);
    ready_.notify_one();
  }
}

void GlyphPreparation::prepare(DWORD code, PreparedGlyph& glyph, FlatOutline& scratch) const {
  const FT_Int32 flags = FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_IGNORE_TRANSFORM;
  const bool loaded =
      FT_Load_Glyph(face_, glyphIndexOf(face_, code), flags) == 0 && face_->glyph->format == FT_GLYPH_FORMAT_OUTLINE;
  if (loaded) {
    flattenOutline(face_->glyph->outline, tolerance_, scratch);
    glyph.metrics = metricsOf(face_->glyph, scale_);
  } else {
    scratch.clear();
  }
  glyph.tessellated = glyph.mesh.build(scratch, scale_, extrusion_);
}

}  // namespace win
