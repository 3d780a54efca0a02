// The glyph preparation under load: many preparations in a row, the caller
// racing the workers for glyphs in every order it may ask for them, and
// preparations dropped while their workers are still busy. Run under
// ThreadSanitizer too (make test), which sees the races themselves; here
// each glyph must also come out the same whoever built it.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "glyphs/font_face.h"
#include "glyphs/glyph_preparation.h"
#include "platform/win/code_page.h"

namespace {

constexpr std::size_t kCodes = 256;

std::optional<char32_t> characterOf(std::uint32_t code) { return win::ansiCodeToUnicode(static_cast<win::BYTE>(code)); }

struct Figures {
  glyphs::GlyphMetrics metrics;
  bool tessellated;
  bool operator==(const Figures& other) const {
    const auto& a = metrics;
    const auto& b = other.metrics;
    return tessellated == other.tessellated && a.blackBoxWidth == b.blackBoxWidth &&
           a.blackBoxHeight == b.blackBoxHeight && a.originX == b.originX && a.originY == b.originY &&
           a.advanceX == b.advanceX && a.advanceY == b.advanceY;
  }
};

class GlyphPreparationStress : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    const auto file = glyphs::matchFontFile({"Arial", 700, false, ""}, why);
    ASSERT_TRUE(file) << why;
    ASSERT_TRUE(face.open(*file, why)) << why;
  }

  glyphs::GlyphPreparation prepare() { return {face.face(), characterOf, 0, kCodes, 0.0F, 0.2F}; }

  // Takes the glyphs in `order` and returns the figures of each code.
  std::vector<Figures> take(const std::vector<std::size_t>& order) {
    glyphs::GlyphPreparation prepared = prepare();
    std::vector<Figures> figures(kCodes);
    for (const std::size_t k : order) {
      const glyphs::PreparedGlyph& glyph = prepared.glyph(k);
      figures[k] = {glyph.metrics, glyph.tessellated};
    }
    return figures;
  }

  glyphs::FreeTypeFace face;
};

std::vector<std::size_t> inCodeOrder() {
  std::vector<std::size_t> order(kCodes);
  std::iota(order.begin(), order.end(), 0);
  return order;
}

TEST_F(GlyphPreparationStress, EveryOrderOfTakingGivesTheSameGlyphsRunAfterRun) {
  const std::vector<Figures> reference = take(inCodeOrder());
  std::vector<std::size_t> backwards = inCodeOrder();
  std::reverse(backwards.begin(), backwards.end());
  std::mt19937 random(12);
  for (int run = 0; run < 25; ++run) {
    // Code order, as the lists are compiled; backwards, so that the caller
    // builds what the workers have not reached; and shuffled.
    EXPECT_EQ(take(inCodeOrder()), reference) << "run " << run << ", code order";
    EXPECT_EQ(take(backwards), reference) << "run " << run << ", backwards";
    std::vector<std::size_t> shuffled = inCodeOrder();
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    EXPECT_EQ(take(shuffled), reference) << "run " << run << ", shuffled";
  }
}

TEST_F(GlyphPreparationStress, APreparationLeftUnfinishedEndsWithItsWorkers) {
  for (int run = 0; run < 40; ++run) {
    glyphs::GlyphPreparation prepared = prepare();
    // None taken, one, or a few from the far end; the rest is still being
    // built when the preparation goes.
    for (int k = 0; k < run % 3; ++k) prepared.glyph(kCodes - 1 - static_cast<std::size_t>(k));
  }
}

}  // namespace
