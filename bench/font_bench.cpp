// The outline font against FTGL: building the 256 glyph lists, the
// triangles they hold, and how closely our flattened curves follow the
// font's.
//
// Both builders run on the same offscreen context, each into a fresh block
// of 256 lists; the time is the build alone (for FTGL: opening the face,
// making every glyph with its own list, and the list of our layout around
// it), while deleting the lists is left out for both.
#include <GL/gl.h>

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "app/display_choice.h"
#include "app/pic_main_threads.h"
#include "bench/support/bench_program.h"
#include "bench/support/ftgl_glyph_lists.h"
#include "bench/support/list_geometry.h"
#include "bench/support/program_face.h"
#include "glyphs/font_face.h"
#include "glyphs/glyph_outline.h"
#include "platform/process/process_run.h"
#include "platform/win/code_page.h"
#include "platform/win/font_outlines.h"
#include "support/offscreen_gl.h"
#include "support/outline_deviation.h"

namespace {

constexpr GLsizei kBlock = 256;
constexpr unsigned kGlyphs = 256;
constexpr float kExtrusion = 0.2F;
constexpr int kIterations = 3;
constexpr int kRepetitions = 9;

class FontBench {
 public:
  FontBench() : face_(findProgramFace(why_)) {
    win::SelectObject(gl_.hdc(), createProgramFont());
    base_ = glGenLists(kBlock);
  }

  const std::optional<ProgramFace>& face() const { return face_; }
  const std::string& why() const { return why_; }

  void buildOurs() {
    win::wglUseFontOutlinesA(gl_.hdc(), 0, kGlyphs, base_, 0.0F, kExtrusion, win::WGL_FONT_POLYGONS, nullptr);
    glFinish();
  }

  std::unique_ptr<FtglGlyphs> buildFtgl() {
    auto glyphs = std::make_unique<FtglGlyphs>(face_->path, face_->unitsPerEm, kExtrusion, true);
    if (glyphs->ok()) glyphs->compileInto(base_, 0, kGlyphs);
    glFinish();
    return glyphs;
  }

  // A fresh block for the next build, as each set-up makes one.
  void renewBlock() {
    glDeleteLists(base_, kBlock);
    base_ = glGenLists(kBlock);
  }

  GLuint base() const { return base_; }

 private:
  OffscreenGl gl_;
  std::string why_;
  std::optional<ProgramFace> face_;
  GLuint base_ = 0;
};

void buildOurs(benchmark::State& state, FontBench& bench) {
  for (auto _ : state) {
    bench.buildOurs();
    state.PauseTiming();
    bench.renewBlock();
    state.ResumeTiming();
  }
}

void buildFtgl(benchmark::State& state, FontBench& bench) {
  if (!bench.face()) {
    state.SkipWithError(bench.why().c_str());
    return;
  }
  for (auto _ : state) {
    std::unique_ptr<FtglGlyphs> glyphs = bench.buildFtgl();
    state.PauseTiming();
    if (!glyphs->ok()) state.SkipWithError("FTGL cannot open the face");
    glyphs.reset();
    bench.renewBlock();
    state.ResumeTiming();
  }
}

struct TriangleFigures {
  double oursPerGlyph = std::nan("");
  double ftglPerGlyph = std::nan("");
  double boxDifference = std::nan("");  // largest, em
};

// Triangles of every glyph, and how far each glyph's box lies from the
// same glyph's box in the other builder's (FTGL's front face may face the
// other way, so z is compared by extent only). Mesa's feedback fails on the
// lists FTGL compiles, so FTGL's glyphs are read as it draws them without
// lists: the same geometry, made by the same code.
TriangleFigures countTriangles(FontBench& bench) {
  TriangleFigures figures;
  if (!bench.face()) return figures;
  bench.buildOurs();
  FtglGlyphs ftgl(bench.face()->path, bench.face()->unitsPerEm, kExtrusion, false);
  if (!ftgl.ok()) return figures;
  std::size_t ours = 0, theirs = 0;
  double boxDifference = 0.0;
  for (unsigned code = 0; code < kGlyphs; ++code) {
    const ListGeometry mine = measureList(bench.base() + code);
    const ListGeometry peer = measureDrawing([&ftgl, code] { ftgl.draw(code); });
    ours += mine.withArea;
    theirs += peer.withArea;
    if (mine.empty() || peer.empty()) continue;
    const double differences[] = {mine.minX - peer.minX, mine.maxX - peer.maxX, mine.minY - peer.minY,
                                  mine.maxY - peer.maxY, (mine.maxZ - mine.minZ) - (peer.maxZ - peer.minZ)};
    for (const double d : differences) boxDifference = std::max(boxDifference, std::abs(d));
  }
  figures.oursPerGlyph = static_cast<double>(ours) / kGlyphs;
  figures.ftglPerGlyph = static_cast<double>(theirs) / kGlyphs;
  figures.boxDifference = boxDifference;
  return figures;
}

// The flattener our builder uses, at the tolerance it uses for a
// deviation of 0 (one design unit), against the font's own curves.
double largestDeviation(const ProgramFace& programFace) {
  glyphs::FreeTypeFace face;
  std::string why;
  if (!face.open(glyphs::FontFile{programFace.path, 0}, why)) return std::nan("");
  constexpr double kOneDesignUnit = 1.0;
  glyphs::FlatOutline flat;
  double worst = 0.0;
  for (unsigned code = 0; code < kGlyphs; ++code) {
    const std::optional<char32_t> character = win::ansiCodeToUnicode(static_cast<win::BYTE>(code));
    const FT_UInt glyph = character ? FT_Get_Char_Index(face.face(), *character) : 0;
    const FT_Int32 flags = FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_IGNORE_TRANSFORM;
    if (FT_Load_Glyph(face.face(), glyph, flags) != 0 || face.face()->glyph->format != FT_GLYPH_FORMAT_OUTLINE) continue;
    const FT_Outline& outline = face.face()->glyph->outline;
    glyphs::flattenOutline(outline, kOneDesignUnit, flat);
    worst = std::max(worst, maxChordDeviation(outline, flat));
  }
  return worst;
}

}  // namespace

int main(int argc, char** argv) {
  platform::ProcessRun run;
  const platform::StartSettings settings{
      .program = "credits_bench_font", .chooseDisplay = displayProblem, .picture = picMainOnScreen()};
  if (!run.start<QApplication>(argc, argv, settings)) return platform::kStartFailed;
  FontBench bench;
  if (!bench.face()) std::fprintf(stderr, "no face for the program's font: %s\n", bench.why().c_str());

  benchmark::RegisterBenchmark("font_build_ours", [&bench](benchmark::State& s) { buildOurs(s, bench); })
      ->Unit(benchmark::kMillisecond)->Iterations(kIterations)->Repetitions(kRepetitions)->UseRealTime();
  benchmark::RegisterBenchmark("font_build_ftgl", [&bench](benchmark::State& s) { buildFtgl(s, bench); })
      ->Unit(benchmark::kMillisecond)->Iterations(kIterations)->Repetitions(kRepetitions)->UseRealTime();

  return run.end(runBenchmarks(argc, argv, [&bench](const CollectingReporter& results) {
    const double ours = results.medianSeconds("font_build_ours");
    const double ftgl = results.medianSeconds("font_build_ftgl");
    const TriangleFigures triangles = countTriangles(bench);
    const double deviation = bench.face() ? largestDeviation(*bench.face()) : std::nan("");
    return Figures{
        {"font_build_vs_ftgl", ratio(ours, ftgl), 0.45, ""},
        {"font_build_ours_ms", ours * 1e3, std::nullopt, "ms"},
        {"font_build_ftgl_ms", ftgl * 1e3, std::nullopt, "ms"},
        {"font_triangles_per_glyph_ours", triangles.oursPerGlyph, std::nullopt, ""},
        {"font_triangles_per_glyph_ftgl", triangles.ftglPerGlyph, std::nullopt, ""},
        {"font_glyph_box_difference_em", triangles.boxDifference, std::nullopt, "em"},
        {"font_max_deviation_units", deviation, 1.0, "units"},
    };
  }));
}
