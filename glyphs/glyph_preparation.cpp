#include "glyphs/glyph_preparation.h"

#include <algorithm>
#include <chrono>
#include <system_error>
#include <utility>

namespace glyphs {

// Workers beside the caller: enough to keep ahead of the list compile, and
// no more.
constexpr unsigned kMostWorkers = 3;
// What the caller waits for is nearly always microseconds away, while a
// thread that sleeps can take milliseconds to be woken on a busy or
// virtual machine: it spins this long before it sleeps.
constexpr std::chrono::microseconds kLongestSpin(1000);

GlyphPreparation::GlyphPreparation(FT_Face face, CharacterOfCode characterOf, std::uint32_t first, std::size_t count,
                                   float deviation, float extrusion)
    : face_(face),
      characterOf_(std::move(characterOf)),
      first_(first),
      count_(count),
      scale_(1.0 / face->units_per_EM),
      tolerance_(deviation > 0.0F ? deviation * face->units_per_EM : 1.0),
      extrusion_(extrusion),
      slots_(std::make_unique<Slot[]>(count)) {
  startWorkers();
}

GlyphPreparation::~GlyphPreparation() {
  // The workers stop at the end, or early after a failure.
  for (std::thread& worker : workers_) worker.join();
}

void GlyphPreparation::startWorkers() {
  const unsigned cores = std::thread::hardware_concurrency();
  const unsigned workers = cores > 1 ? std::min(cores - 1, kMostWorkers) : 0;
  try {
    for (unsigned k = 0; k < workers; ++k) workers_.emplace_back([this] { buildSolids(); });
  } catch (const std::system_error&) {
    // Fewer threads than wished for: those there are, and the caller, do
    // the work.
  }
}

PreparedGlyph& GlyphPreparation::glyph(std::size_t k) {
  Slot& slot = slots_[k];
  if (!tryBuild(k)) awaitBuilt(slot);
  if (failed_.load(std::memory_order_acquire)) {
    const std::lock_guard<std::mutex> lock(failureLock_);
    std::rethrow_exception(failure_);
  }
  return slot.glyph;
}

void GlyphPreparation::buildSolids() noexcept {
  try {
    for (std::size_t k = nextForWorkers_.fetch_add(1, std::memory_order_relaxed);
         k < count_ && !failed_.load(std::memory_order_relaxed); k = nextForWorkers_.fetch_add(1, std::memory_order_relaxed)) {
      tryBuild(k);
    }
  } catch (...) {
    fail();
  }
}

// Builds glyph k unless someone has taken it already.
bool GlyphPreparation::tryBuild(std::size_t k) {
  Slot& slot = slots_[k];
  int expected = kFree;
  if (!slot.state.compare_exchange_strong(expected, kTaken, std::memory_order_acq_rel)) return false;
  readOutlinesUpTo(k);
  slot.glyph.tessellated = slot.glyph.mesh.build(slot.outline, scale_, extrusion_);
  slot.outline = FlatOutline{};  // not needed any more
  slot.state.store(kBuilt, std::memory_order_release);
  slot.state.notify_all();
  return true;
}

void GlyphPreparation::readOutlinesUpTo(std::size_t k) {
  const std::lock_guard<std::mutex> lock(faceLock_);
  for (; outlined_ <= k; ++outlined_) readOutline(outlined_);
}

void GlyphPreparation::awaitBuilt(const Slot& slot) {
  const auto until = std::chrono::steady_clock::now() + kLongestSpin;
  for (unsigned turn = 1; slot.state.load(std::memory_order_acquire) != kBuilt; ++turn) {
    if (turn % 64 == 0 && std::chrono::steady_clock::now() > until) {
      for (int state = slot.state.load(std::memory_order_acquire); state != kBuilt;
           state = slot.state.load(std::memory_order_acquire)) {
        slot.state.wait(state, std::memory_order_acquire);
      }
      return;
    }
  }
}

// Keeps the first failure, and releases the caller, whatever glyph it
// waits for.
void GlyphPreparation::fail() noexcept {
  {
    const std::lock_guard<std::mutex> lock(failureLock_);
    if (!failure_) failure_ = std::current_exception();
  }
  failed_.store(true, std::memory_order_release);
  for (std::size_t k = 0; k < count_; ++k) {
    slots_[k].state.store(kBuilt, std::memory_order_release);
    slots_[k].state.notify_all();
  }
}

FT_UInt GlyphPreparation::glyphIndexOf(std::uint32_t code) const {
  const std::optional<char32_t> character = characterOf_(code);
  return character ? FT_Get_Char_Index(face_, *character) : 0;
}

void GlyphPreparation::readOutline(std::size_t k) {
  const std::uint32_t code = first_ + static_cast<std::uint32_t>(k);
  Slot& slot = slots_[k];
  const FT_Int32 flags = FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_IGNORE_TRANSFORM;
  const bool loaded =
      FT_Load_Glyph(face_, glyphIndexOf(code), flags) == 0 && face_->glyph->format == FT_GLYPH_FORMAT_OUTLINE;
  if (loaded) {
    flattenOutline(face_->glyph->outline, tolerance_, slot.outline);
    slot.glyph.metrics = emMetrics(face_->glyph->metrics, scale_);
  } else {
    slot.outline.clear();
  }
}

}  // namespace glyphs
