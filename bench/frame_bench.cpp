// The frame: renderAll at the default size with glFinish, against the same
// renderAll with FTGL-built glyph lists put in place of ours (the same list
// numbers fontBase + c) and called one a glyph, as FTGL draws its text, where
// ours go one draw a text; and against a frame that only clears and
// presents.
//
// Lockstep: the two glyph sets draw two scenes, each on an offscreen
// context of its own, one with our glyph lists and one with FTGL's
// compiled in once at set-up. What a frame costs depends on where the
// animation stands (the column, the costliest part, has more or fewer
// lines in its clipping band), so the two scenes take the same warm-up
// frames and then draw frame for frame in turn: ours, then FTGL's same
// frame, each timed on its own. A repetition draws kFrames such pairs (two
// whole cycles of the bouncing name) and the ratio is that of the two
// sums. The machine's speed drifts over seconds; frames taken in turns
// meet it alike, where whole repetitions of one scene and then the other
// (as before) met it in other moods and the ratio wandered by a fifth.
//
// The split: each part of the frame drawn alone between the same clear
// and present, with blending on as the frame has it, less the frame that
// only clears and presents. Drawn alone a part meets other GL state than
// in the whole frame (what is bound, what is already in the buffers), so
// the parts need not add up to the frame; the split says where to look.
// Each moving part moves on as it does in the frame: the name, the spheres
// and the flag step their own state as they draw, and the column is drawn
// by the frame's own code, scroll step included. A repetition of a part
// thus goes through as long a stretch of the animation as one of whole
// frames; a column held still would sit wherever the last frame left it,
// often with every line outside its clipping band, and cost next to
// nothing. Since the parts move the animation on, they draw a third scene,
// with our glyph lists, and leave the two frame scenes in step. The frame
// that only clears and presents moves nothing; it draws on the scene with
// our lists.
//
// The scene draws and presents through FontModule::hDC and hRC, which
// openGLcontrolClass::Initialize points at the context it makes, so a
// scene made current points them back at its own; it is made so before
// each timed loop, before anything is compiled in it, and before it goes
// (its lists and, last, its context are deleted through them).
//
// The scene's fixed lists 1 to 4 lie over the glyph lists of codes 0 to 3
// (scene/font_class.h). Those four stay as they are: only the lists that
// are still glyph lists are replaced by FTGL's. They are in place before the scene's
// first frame, so the header the scene keeps (header_cache.h), copied by
// its first unlit frame, is drawn with FTGL's glyphs: both scenes copy
// their header back. Glyphs called as lists cannot say where they may be
// clipped at the far plane, so the FTGL scene's frames cannot put back the
// backdrop and overlay's copy (background_cache.h) and draw the two lists;
// ours are told to draw them too, so that the two frames differ in their
// glyphs alone, as the ratio means them to.
#include <GL/gl.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/display_choice.h"
#include "app/pic_main_threads.h"
#include "bench/support/bench_program.h"
#include "bench/support/ftgl_glyph_lists.h"
#include "bench/support/program_face.h"
#include "gl/font_module.h"
#include "platform/process/process_run.h"
#include "platform/text/outline_text.h"
#include "platform/win/gl_context.h"
#include "scene/font_class.h"
#include "scene/scene_probe.h"
#include "support/message_sink.h"
#include "support/offscreen_gl.h"
#include "support/test_about.h"

namespace {

constexpr unsigned kGlyphs = 256;
constexpr GLuint kSceneLists = 4;
constexpr float kExtrusion = 0.2F;
constexpr int kFrames = 248;
constexpr int kRepetitions = 3;
// Mesa compiles its code for each new combination of GL state on first
// use, in each context; these frames pay for that before any is timed.
constexpr int kWarmUpFrames = 130;

enum class Part { Header, Column, Name, Spheres, Backdrop, Overlay, Flag };

// A scene set up as an opening sets it up, with the default names handed
// over, on an offscreen context of its own.
class GlScene {
 public:
  GlScene() : context_(FontModule::hRC) {
    scene_.Initialize();
    about_.handOver(scene_, TestAbout::defaultNames());
  }
  ~GlScene() { makeCurrent(); }
  GlScene(const GlScene&) = delete;
  GlScene& operator=(const GlScene&) = delete;

  void makeCurrent() {
    FontModule::hDC = gl_.hdc();
    FontModule::hRC = context_;
    win::wglMakeCurrent(gl_.hdc(), context_);
  }

  // FTGL's glyphs in place of ours, for good; false when FTGL cannot
  // open the face.
  bool takeFtglGlyphs(const ProgramFace& face) {
    makeCurrent();
    ftgl_ = std::make_unique<FtglGlyphs>(face.path, face.unitsPerEm, kExtrusion, true);
    if (!ftgl_->ok()) return false;
    const auto base = static_cast<GLuint>(SceneProbe::fontBase(scene_));
    const GLuint first = base <= kSceneLists ? kSceneLists + 1 - base : 0;
    ftgl_->compileInto(base, first, kGlyphs - first);
    // The scene then calls the lists, one a glyph, as FTGL's text does.
    platform::forgetOutlineGlyphs(base);
    glFinish();
    return true;
  }

  // The backdrop and overlay from their lists in every frame.
  void drawBackgroundEveryFrame() { SceneProbe::drawBackgroundEveryFrame(scene_); }

  void warmUp() {
    makeCurrent();
    for (int k = 0; k < kWarmUpFrames; ++k) frame();
  }

  void frame() {
    scene_.renderAll();
    glFinish();
  }

  // The surface cleared as renderAll clears it, and presented.
  void emptyFrame() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    win::SwapBuffers(FontModule::hDC);
    glFinish();
  }

  void partFrame(Part part) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    drawPart(part);
    glDisable(GL_BLEND);
    win::SwapBuffers(FontModule::hDC);
    glFinish();
  }

  // Every push of a frame has its pop, so a frame leaves the model-view
  // matrix as it found it, the identity; anything else means the frame
  // drew something else than it should.
  static bool matrixRestored() {
    GLfloat m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    for (int k = 0; k < 16; ++k) {
      if (m[k] != (k % 5 == 0 ? 1.0F : 0.0F)) return false;
    }
    return true;
  }

 private:
  // As renderAll sets each part up (frame.cpp).
  void drawPart(Part part) {
    switch (part) {
      case Part::Header: glCallList(1); break;
      case Part::Column: SceneProbe::drawColumn(scene_); break;
      case Part::Name: SceneProbe::drawBouncingName(scene_); break;
      case Part::Spheres: SceneProbe::drawSphere(scene_); break;
      case Part::Backdrop: glCallList(2); break;
      case Part::Overlay:
        glPushMatrix();
        glColor4d(1.0, 1.0, 1.0, 0.5);
        glCallList(3);
        glPopMatrix();
        break;
      case Part::Flag: scene_.DrawGLScene(); break;
    }
  }

  // Its Initialize makes the context current and points the globals at it.
  OffscreenGl gl_;
  win::HGLRC context_;
  TestAbout about_;
  fontClass scene_{about_};
  // Last, so that FTGL's own lists go first, in this context.
  std::unique_ptr<FtglGlyphs> ftgl_;
};

class FrameBench {
 public:
  enum class Glyphs { Ours, Ftgl };

  FrameBench() : face_(findProgramFace(why_)) {
    FontModule::setErrorSink(messagesTo([this](const QString& message) { errors_ += message.toStdString() + "; "; }));
    ours_ = std::make_unique<GlScene>();
    ftgl_ = std::make_unique<GlScene>();
    parts_ = std::make_unique<GlScene>();
    if (!ready()) return;
    if (!ftgl_->takeFtglGlyphs(*face_)) {
      errors_ += "FTGL cannot open " + face_->path + "; ";
      return;
    }
    // The same frame on both sides but for the glyphs (see the top).
    ours_->drawBackgroundEveryFrame();
    ftgl_->drawBackgroundEveryFrame();
    for (GlScene* scene : {ours_.get(), ftgl_.get(), parts_.get()}) scene->warmUp();
  }

  const std::string& problem() const { return errors_.empty() ? why_ : errors_; }
  bool ready() const { return face_.has_value() && errors_.empty(); }

  GlScene& frames(Glyphs glyphs) { return glyphs == Glyphs::Ours ? *ours_ : *ftgl_; }
  GlScene& parts() { return *parts_; }

 private:
  std::string why_;
  std::string errors_;
  std::optional<ProgramFace> face_;
  std::unique_ptr<GlScene> ours_;
  std::unique_ptr<GlScene> ftgl_;
  std::unique_ptr<GlScene> parts_;
};

double timedFrameSeconds(GlScene& scene) {
  scene.makeCurrent();
  const auto start = std::chrono::steady_clock::now();
  scene.frame();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void framePairs(benchmark::State& state, FrameBench& bench) {
  if (!bench.ready()) {
    state.SkipWithError(bench.problem().c_str());
    return;
  }
  GlScene& ours = bench.frames(FrameBench::Glyphs::Ours);
  GlScene& ftgl = bench.frames(FrameBench::Glyphs::Ftgl);
  double oursSeconds = 0.0, ftglSeconds = 0.0;
  for (auto _ : state) {
    const double oursFrame = timedFrameSeconds(ours);
    const bool oursRestored = GlScene::matrixRestored();
    const double ftglFrame = timedFrameSeconds(ftgl);
    if (!oursRestored || !GlScene::matrixRestored()) {
      state.SkipWithError("a frame left the model-view matrix moved");
      return;
    }
    oursSeconds += oursFrame;
    ftglSeconds += ftglFrame;
    state.SetIterationTime(oursFrame + ftglFrame);
  }
  const auto frames = static_cast<double>(state.iterations());
  state.counters["ours_ms"] = oursSeconds / frames * 1e3;
  state.counters["ftgl_ms"] = ftglSeconds / frames * 1e3;
  state.counters["ratio"] = oursSeconds / ftglSeconds;
}

void emptyFrames(benchmark::State& state, FrameBench& bench) {
  GlScene& scene = bench.frames(FrameBench::Glyphs::Ours);
  scene.makeCurrent();
  for (auto _ : state) scene.emptyFrame();
}

void partFrames(benchmark::State& state, FrameBench& bench, Part part) {
  if (!bench.ready()) {
    state.SkipWithError(bench.problem().c_str());
    return;
  }
  GlScene& scene = bench.parts();
  scene.makeCurrent();
  for (auto _ : state) scene.partFrame(part);
}

struct PartName {
  Part part;
  const char* name;
};
constexpr PartName kParts[] = {
    {Part::Header, "header"},     {Part::Column, "column"},   {Part::Name, "name"},
    {Part::Spheres, "spheres"},   {Part::Backdrop, "backdrop"}, {Part::Overlay, "overlay"},
    {Part::Flag, "flag"},
};

void timeAsFrames(benchmark::internal::Benchmark* benchmark) {
  benchmark->Unit(benchmark::kMillisecond)->Iterations(kFrames)->Repetitions(kRepetitions)->UseRealTime();
}

void registerBenchmarks(FrameBench& bench) {
  benchmark::RegisterBenchmark("frame_pairs", [&bench](benchmark::State& s) { framePairs(s, bench); })
      ->Unit(benchmark::kMillisecond)
      ->Iterations(kFrames)
      ->Repetitions(kRepetitions)
      ->UseManualTime();
  timeAsFrames(benchmark::RegisterBenchmark("frame_floor", [&bench](benchmark::State& s) { emptyFrames(s, bench); }));
  for (const PartName& p : kParts) {
    const Part part = p.part;
    timeAsFrames(benchmark::RegisterBenchmark((std::string("part_") + p.name).c_str(),
                                              [&bench, part](benchmark::State& s) { partFrames(s, bench, part); }));
  }
}

Figures frameFigures(const CollectingReporter& results) {
  const double oursMs = results.medianCounter("frame_pairs", "ours_ms");
  const double ftglMs = results.medianCounter("frame_pairs", "ftgl_ms");
  const double floor = results.medianSeconds("frame_floor");
  Figures figures{
      {"frame_vs_ftgl_lists", results.medianCounter("frame_pairs", "ratio"), 0.6, ""},
      {"frame_vs_floor", ratio(oursMs / 1e3, floor), std::nullopt, ""},
      {"frame_ours_ms", oursMs, std::nullopt, "ms"},
      {"frame_ftgl_lists_ms", ftglMs, std::nullopt, "ms"},
      {"frame_floor_ms", floor * 1e3, std::nullopt, "ms"},
  };
  for (const PartName& p : kParts) {
    const double part = results.medianSeconds(std::string("part_") + p.name);
    figures.push_back({std::string("part_") + p.name + "_ms", (part - floor) * 1e3, std::nullopt, "ms"});
  }
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  platform::ProcessRun run;
  const platform::StartSettings settings{
      .program = "credits_bench_frame", .chooseDisplay = displayProblem, .picture = picMainOnScreen()};
  if (!run.start<QApplication>(argc, argv, settings)) return platform::kStartFailed;
  FrameBench bench;
  if (!bench.ready()) std::fprintf(stderr, "the frame cannot be measured: %s\n", bench.problem().c_str());
  registerBenchmarks(bench);
  return run.end(runBenchmarks(argc, argv, frameFigures));
}
