#include "platform/glyph_preparation.h"

#include <algorithm>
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

// Builders beside the outline reader, which builds too once the outlines
// are read: enough to keep up with the list compile, and no more.
constexpr unsigned kMostBuilders = 3;

GlyphPreparation::GlyphPreparation(FT_Face face, DWORD first, DWORD count, FLOAT deviation, FLOAT extrusion)
    : face_(face),
      first_(first),
      count_(count),
      scale_(1.0 / face->units_per_EM),
      tolerance_(deviation > 0.0F ? deviation * face->units_per_EM : 1.0),
      extrusion_(extrusion),
      slots_(std::make_unique<Slot[]>(count)) {
  startWorkers();
  if (workers_.empty()) {
    // No thread to be had: the same work, in turn.
    readOutlines();
    buildSolids();
  }
}

GlyphPreparation::~GlyphPreparation() {
  // A failure stops the others early; otherwise they finish their glyphs.
  for (std::thread& worker : workers_) worker.join();
}

void GlyphPreparation::startWorkers() {
  const unsigned cores = std::thread::hardware_concurrency();
  const unsigned builders = cores > 1 ? std::min(cores - 1, kMostBuilders) : 0;
  try {
    workers_.emplace_back([this] {
      readOutlines();
      buildSolids();
    });
    for (unsigned k = 0; k < builders; ++k) workers_.emplace_back([this] { buildSolids(); });
  } catch (const std::system_error&) {
    // Fewer threads than wished for: those there are do all the work (the
    // outline reader builds too), or, with none, the caller.
  }
}

const PreparedGlyph& GlyphPreparation::glyph(std::size_t k) {
  Slot& slot = slots_[k];
  slot.built.wait(false, std::memory_order_acquire);
  if (failed_.load(std::memory_order_acquire)) {
    const std::lock_guard<std::mutex> lock(failureLock_);
    std::rethrow_exception(failure_);
  }
  return slot.glyph;
}

void GlyphPreparation::readOutlines() noexcept {
  try {
    for (std::size_t k = 0; k < count_ && !failed_.load(std::memory_order_relaxed); ++k) {
      readOutline(k);
      outlined_.store(k + 1, std::memory_order_release);
      outlined_.notify_all();
    }
  } catch (...) {
    fail();
  }
}

void GlyphPreparation::buildSolids() noexcept {
  try {
    for (;;) {
      const std::size_t k = nextToBuild_.fetch_add(1, std::memory_order_relaxed);
      if (k >= count_) return;
      for (std::size_t read = outlined_.load(std::memory_order_acquire); read <= k && !failed_.load();
           read = outlined_.load(std::memory_order_acquire)) {
        outlined_.wait(read, std::memory_order_acquire);
      }
      if (failed_.load(std::memory_order_acquire)) return;
      Slot& slot = slots_[k];
      slot.glyph.tessellated = slot.glyph.mesh.build(slot.outline, scale_, extrusion_);
      slot.outline = FlatOutline{};  // not needed any more
      slot.built.store(true, std::memory_order_release);
      slot.built.notify_one();
    }
  } catch (...) {
    fail();
  }
}

// Keeps the first failure, and releases everyone who waits: the caller
// for any glyph, the builders for outlines.
void GlyphPreparation::fail() noexcept {
  {
    const std::lock_guard<std::mutex> lock(failureLock_);
    if (!failure_) failure_ = std::current_exception();
  }
  failed_.store(true, std::memory_order_release);
  outlined_.store(count_, std::memory_order_release);
  outlined_.notify_all();
  for (std::size_t k = 0; k < count_; ++k) {
    slots_[k].built.store(true, std::memory_order_release);
    slots_[k].built.notify_all();
  }
}

void GlyphPreparation::readOutline(std::size_t k) {
  const DWORD code = first_ + static_cast<DWORD>(k);
  Slot& slot = slots_[k];
  const FT_Int32 flags = FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_IGNORE_TRANSFORM;
  const bool loaded =
      FT_Load_Glyph(face_, glyphIndexOf(face_, code), flags) == 0 && face_->glyph->format == FT_GLYPH_FORMAT_OUTLINE;
  if (loaded) {
    flattenOutline(face_->glyph->outline, tolerance_, slot.outline);
    slot.glyph.metrics = metricsOf(face_->glyph, scale_);
  } else {
    slot.outline.clear();
  }
}

}  // namespace win
