// A long run: a million frames of the scene's arithmetic. The scene is set
// up on a real context, which is then released, so each frame's GL calls
// go nowhere and only the stepping of the moving values costs time; the
// sanitizer build watches that arithmetic for overflow.
//
// The last frame's trace row is predicted by a model of its own
// (support/animation_model.h), written from the rules of the animation in
// plain doubles, floats and wide integers rather than with the scene's
// dynamic numbers.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "gl/font_module.h"
#include "platform/win/failure_report.h"
#include "platform/win/gl_context.h"
#include "scene/scene_probe.h"
#include "scene_on_gl.h"
#include "support/animation_model.h"
#include "tools/credits_render/output/trace_text.h"

namespace {

using Kind = DynamicNumber::Kind;
using Model = AnimationModel;

constexpr std::int64_t kFrames = 1'000'000;

const char* kindName(Kind kind) {
  switch (kind) {
    case Kind::Empty: return "empty";
    case Kind::Int16: return "i16";
    case Kind::Int32: return "i32";
    case Kind::Double: return "f64";
  }
  return "?";
}

// "member kind": the first frame at which the member began in that kind.
using Widenings = std::map<std::string, std::int64_t>;

// Every traced dynamic number, so a new one is watched as well.
void noteKinds(Widenings& seen, std::int64_t frame, const FrameState& s) {
  for (const TracedValue& value : kTracedValues) {
    const auto* member = std::get_if<DynamicNumber FrameState::*>(&value.field);
    if (member == nullptr) continue;
    seen.try_emplace(std::string(value.name) + " " + kindName((s.**member).kind()), frame);
  }
}

// The scene with no context current: its set-up ran on a real one, its
// frames then issue GL calls that no context receives.
class SceneWithoutContext {
 public:
  SceneWithoutContext() {
    // A reason is said once a round; a new round after each report lets
    // every frame's refused swap be counted.
    win::setFailureSink([this](std::string_view call, std::string_view) {
      if (call == "SwapBuffers") ++refusedSwaps;
      win::startFailureRound();
    });
    win::wglMakeCurrent(0, 0);
  }
  ~SceneWithoutContext() {
    // The scene deletes its font lists in the context they were made in.
    win::wglMakeCurrent(setUp.gl.hdc(), FontModule::hRC);
    win::setFailureSink(nullptr);
  }

  SceneOnGl setUp;
  std::int64_t refusedSwaps = 0;
};

TEST(LongRun, AMillionFramesWidenAsTheRulesSayAndEndWhereTheArithmeticPredicts) {
  SceneWithoutContext run;
  Model model;
  Widenings widened;
  std::int16_t widestSpin = 0;
  double highestMark = 0;
  FrameState last;
  for (std::int64_t frame = 1; frame <= kFrames; ++frame) {
    last = SceneProbe::frameState(run.setUp.scene);
    noteKinds(widened, frame, last);
    widestSpin = std::max(widestSpin, last.sphereSpin);
    highestMark = std::max(highestMark, last.scrollMark.toDouble());
    if (frame < kFrames) model.step();
    run.setUp.scene.renderAll();
  }

  EXPECT_EQ(credits_render::traceRow(kFrames, last), credits_render::traceRow(kFrames, model.state()));
  EXPECT_EQ(run.refusedSwaps, kFrames) << "every frame ran, with no context to present";

  // nameAngle is 2 (n - 1) as frame n begins: 32,768 no longer fits 16 bits
  // at frame 16,385, and 1,999,998 at the last frame fits 32. The members
  // stepped by whole numbers never turn fractional, and none other than
  // nameAngle outgrows 16 bits.
  const Widenings expected = {
      {"scrollY i16", 1},     {"scrollY f64", 2},      {"scrollMark i16", 1},  {"scrollMark f64", 123},
      {"scrollCount empty", 1}, {"scrollCount i16", 123}, {"nameX i16", 1},     {"nameX f64", 2},
      {"nameZ i16", 1},       {"nameZ f64", 2},        {"nameAngle empty", 1}, {"nameAngle i16", 2},
      {"nameAngle i32", 16'385}, {"nameIndex i16", 1}, {"sphereTilt empty", 1}, {"sphereTilt i16", 2},
  };
  EXPECT_EQ(widened, expected);
  EXPECT_EQ(last.nameAngle.toInt32(), 2 * (kFrames - 1));
  // As a frame begins the spin is at most 7 x 285: the frame that draws
  // 2002 resets it before the next one.
  EXPECT_EQ(widestSpin, 7 * 285);
  // The column's mark climbs about a unit a cycle; it stays far below 720,
  // where the column would stop restarting.
  EXPECT_LT(highestMark, 720.0);
}

}  // namespace
