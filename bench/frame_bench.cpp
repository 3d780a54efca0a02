// The frame: renderAll at the default size with glFinish, against the same
// renderAll with FTGL-built glyph lists put in place of ours (the same list
// numbers fontBase + c), and against a frame that only clears and presents.
//
// One scene on one offscreen surface serves all three. Its animation goes
// on across the runs, so each repetition draws kFrames frames (two whole
// cycles of the bouncing name) and both glyph sets meet much the same mix
// of frames; the lists are swapped before a repetition, outside the time. Before any of them, both glyph sets draw a few frames unmeasured.
//
// The split: each part of the frame drawn alone between the same clear
// and present, with blending on as the frame has it, less the frame that
// only clears and presents. Drawn alone a part meets other GL state than
// in the whole frame (what is bound, what is already in the buffers), so
// the parts need not add up to the frame; the split says where to look.
// Each moving part moves on as it does in the frame: the name, the spheres
// and the flag step their own state as they draw, and the column takes the
// scroll step renderAll gives it. A repetition of a part thus goes through
// as long a stretch of the animation as one of whole frames; a column held
// still would sit wherever the last frame left it, often with every line
// outside its clipping band, and cost next to nothing.
//
// On a new context the font block starts at list 1, so the scene's fixed
// lists 1 to 4 have replaced the glyph lists of codes 0 to 3 (codes never
// printed). Those four stay as they are: only the lists that are still
// glyph lists are swapped.
#include <GL/gl.h>

#include <QApplication>
#include <cstdio>
#include <memory>
#include <string>

#include "gl/font_module.h"
#include "platform/font_outlines.h"
#include "platform/gl_context.h"
#include "platform/software_renderer.h"
#include "scene/font_class.h"
#include "scene/scene_probe.h"
#include "support/bench_program.h"
#include "support/ftgl_glyph_lists.h"
#include "support/offscreen_gl.h"
#include "support/program_face.h"
#include "support/test_about.h"

namespace {

constexpr unsigned kGlyphs = 256;
constexpr GLuint kSceneLists = 4;
constexpr float kExtrusion = 0.2F;
constexpr int kFrames = 248;
constexpr int kRepetitions = 3;
// Mesa compiles its code for each new combination of GL state on first
// use; these frames pay for that before any is timed.
constexpr int kWarmUpFrames = 130;

class FrameBench {
 public:
  enum class Glyphs { Ours, Ftgl };

  FrameBench() : face_(findProgramFace(why_)) {
    FontModule::setErrorSink([this](const QString& message) { errors_ += message.toStdString() + "; "; });
    scene_.Initialize();
    about_.handOver(scene_, TestAbout::defaultNames());
    if (!ready()) return;
    for (const Glyphs glyphs : {Glyphs::Ftgl, Glyphs::Ours}) {
      use(glyphs);
      for (int k = 0; k < kWarmUpFrames; ++k) frame();
    }
  }

  const std::string& problem() const { return errors_.empty() ? why_ : errors_; }
  bool ready() const { return face_.has_value() && errors_.empty(); }

  void use(Glyphs glyphs) {
    if (glyphs == current_) return;
    const auto base = static_cast<GLuint>(SceneProbe::fontBase(scene_));
    const GLuint first = base <= kSceneLists ? kSceneLists + 1 - base : 0;
    if (glyphs == Glyphs::Ftgl) {
      ftgl_ = std::make_unique<FtglGlyphs>(face_->path, face_->unitsPerEm, kExtrusion, true);
      ftgl_->compileInto(base, first, kGlyphs - first);
    } else {
      // As createOutlineFont built them; its font is still selected.
      win::wglUseFontOutlinesA(FontModule::hDC, first, kGlyphs - first, base + first, 0.0F, kExtrusion,
                               win::WGL_FONT_POLYGONS, nullptr);
      ftgl_.reset();
    }
    // The header is drawn with the glyph lists now in place.
    SceneProbe::headerChanged(scene_);
    glFinish();
    current_ = glyphs;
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

  void frame() {
    scene_.renderAll();
    glFinish();
  }

  // The same surface cleared as renderAll clears it, and presented.
  void emptyFrame() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    win::SwapBuffers(FontModule::hDC);
    glFinish();
  }

  enum class Part { Header, Column, Name, Spheres, Backdrop, Overlay, Flag };

  void partFrame(Part part) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    drawPart(part);
    glDisable(GL_BLEND);
    win::SwapBuffers(FontModule::hDC);
    glFinish();
  }

 private:
  // As renderAll sets each part up (frame.cpp).
  void drawPart(Part part) {
    switch (part) {
      case Part::Header: glCallList(1); break;
      case Part::Column:
        glScissor(1, 60, 640, 155);
        glEnable(GL_SCISSOR_TEST);
        glPushMatrix();
        glTranslatef(-9.0F, SceneProbe::scrollY(scene_).toSingle(), -15.0F);
        glColor4d(0.64, 0.78, 0.93, 0.7);
        SceneProbe::drawCreditLines(scene_);
        SceneProbe::moveColumn(scene_);
        glPopMatrix();
        glDisable(GL_SCISSOR_TEST);
        break;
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

  OffscreenGl gl_;
  TestAbout about_;
  fontClass scene_{about_};
  std::string why_;
  std::string errors_;
  std::optional<ProgramFace> face_;
  std::unique_ptr<FtglGlyphs> ftgl_;
  Glyphs current_ = Glyphs::Ours;
};

void frames(benchmark::State& state, FrameBench& bench, FrameBench::Glyphs glyphs) {
  if (!bench.ready()) {
    state.SkipWithError(bench.problem().c_str());
    return;
  }
  bench.use(glyphs);
  for (auto _ : state) bench.frame();
  if (!FrameBench::matrixRestored()) state.SkipWithError("a frame left the model-view matrix moved");
}

void emptyFrames(benchmark::State& state, FrameBench& bench) {
  for (auto _ : state) bench.emptyFrame();
}

void partFrames(benchmark::State& state, FrameBench& bench, FrameBench::Part part) {
  if (!bench.ready()) {
    state.SkipWithError(bench.problem().c_str());
    return;
  }
  bench.use(FrameBench::Glyphs::Ours);
  for (auto _ : state) bench.partFrame(part);
}

struct PartName {
  FrameBench::Part part;
  const char* name;
};
constexpr PartName kParts[] = {
    {FrameBench::Part::Header, "header"},   {FrameBench::Part::Column, "column"},
    {FrameBench::Part::Name, "name"},       {FrameBench::Part::Spheres, "spheres"},
    {FrameBench::Part::Backdrop, "backdrop"}, {FrameBench::Part::Overlay, "overlay"},
    {FrameBench::Part::Flag, "flag"},
};

void registerFrames(const char* name, FrameBench& bench, FrameBench::Glyphs glyphs) {
  benchmark::RegisterBenchmark(name, [&bench, glyphs](benchmark::State& s) { frames(s, bench, glyphs); })
      ->Unit(benchmark::kMillisecond)->Iterations(kFrames)->Repetitions(kRepetitions)->UseRealTime();
}

}  // namespace

int main(int argc, char** argv) {
  win::prepareSoftwareRenderer();
  QApplication application(argc, argv);
  FrameBench bench;
  if (!bench.ready()) std::fprintf(stderr, "the frame cannot be measured: %s\n", bench.problem().c_str());

  registerFrames("frame_ours", bench, FrameBench::Glyphs::Ours);
  registerFrames("frame_ftgl_lists", bench, FrameBench::Glyphs::Ftgl);
  benchmark::RegisterBenchmark("frame_floor", [&bench](benchmark::State& s) { emptyFrames(s, bench); })
      ->Unit(benchmark::kMillisecond)->Iterations(kFrames)->Repetitions(kRepetitions)->UseRealTime();

  for (const PartName& p : kParts) {
    const FrameBench::Part part = p.part;
    benchmark::RegisterBenchmark((std::string("part_") + p.name).c_str(),
                                 [&bench, part](benchmark::State& s) { partFrames(s, bench, part); })
        ->Unit(benchmark::kMillisecond)->Iterations(kFrames)->Repetitions(kRepetitions)->UseRealTime();
  }

  return runBenchmarks(argc, argv, [](const CollectingReporter& results) {
    const double ours = results.medianSeconds("frame_ours");
    const double ftgl = results.medianSeconds("frame_ftgl_lists");
    const double floor = results.medianSeconds("frame_floor");
    Figures figures{
        {"frame_vs_ftgl_lists", ratio(ours, ftgl), 0.8, ""},
        {"frame_vs_floor", ratio(ours, floor), std::nullopt, ""},
        {"frame_ours_ms", ours * 1e3, std::nullopt, "ms"},
        {"frame_ftgl_lists_ms", ftgl * 1e3, std::nullopt, "ms"},
        {"frame_floor_ms", floor * 1e3, std::nullopt, "ms"},
    };
    for (const PartName& p : kParts) {
      const double part = results.medianSeconds(std::string("part_") + p.name);
      figures.push_back({std::string("part_") + p.name + "_ms", (part - floor) * 1e3, std::nullopt, "ms"});
    }
    return figures;
  });
}
