// How both programs end when they cannot start: a display that cannot be
// used, a platform with no screen, a scale factor that is no scale; each
// with exit status 1 and one line on stderr, never Qt's abort and its page
// of advice. And a run with no runtime folder says nothing at all.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "support/render_program.h"

namespace {

enum class Program { Credits, Render };

// A variable the row sets on top of the clean environment.
struct Setting {
  const char* name;
  const char* value;
};

struct StartCase {
  std::string name;
  Program program;
  std::vector<Setting> environment;
  int exitCode;
  // What the one line on stderr holds after the program's name; none for
  // a run that must leave stderr empty.
  std::vector<std::string> words;
};

void PrintTo(const StartCase& start, std::ostream* out) { *out << start.name; }

// Only what a row names, beside HOME (fontconfig's cache), TMPDIR (where
// a runtime folder is made when none is named, as Qt would make it: here
// the test's own) and the sanitizer build's options: no display, no Qt
// setting, no XDG_RUNTIME_DIR, whatever the test runs under.
QProcessEnvironment cleanEnvironment(const QString& temporary, const std::vector<Setting>& settings) {
  const QProcessEnvironment outer = QProcessEnvironment::systemEnvironment();
  QProcessEnvironment environment;
  for (const char* kept : {"HOME", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
    if (outer.contains(QLatin1String(kept))) environment.insert(QLatin1String(kept), outer.value(QLatin1String(kept)));
  }
  environment.insert(QStringLiteral("TMPDIR"), temporary);
  for (const Setting& setting : settings) environment.insert(QLatin1String(setting.name), QLatin1String(setting.value));
  return environment;
}

class ProgramStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(ProgramStart, EndsWithItsStatusAndOneLineOrNone) {
  const StartCase& start = GetParam();
  QTemporaryDir temporary;
  ASSERT_TRUE(temporary.isValid());
  ProgramSetting setting;
  setting.environment = cleanEnvironment(temporary.path(), start.environment);
  const bool credits = start.program == Program::Credits;
  // credits is given no option; credits-render draws one small frame when
  // it starts, into a trace, since a run with no output says so.
  const ProgramRun run =
      credits ? runProgram(QStringLiteral(CREDITS_PROGRAM), {}, setting)
              : runCreditsRender({"--frames", "1", "--size", "32x24", "--trace", "/dev/null"}, setting);
  EXPECT_EQ(run.exitCode, start.exitCode) << run.err;
  if (start.words.empty()) {
    EXPECT_TRUE(run.err.isEmpty()) << run.err;
    return;
  }
  ASSERT_TRUE(run.err.endsWith(QLatin1Char('\n')) && run.err.count(QLatin1Char('\n')) == 1) << run.err;
  EXPECT_TRUE(run.err.startsWith(QLatin1String(credits ? "credits: " : "credits-render: "))) << run.err;
  for (const std::string& word : start.words) {
    EXPECT_TRUE(run.err.contains(QString::fromStdString(word))) << word << "\n" << run.err;
  }
}

// linuxfb starts without a screen when its frame buffer cannot be opened;
// this one is never there, so no row touches a real frame buffer.
constexpr Setting kNoFrameBuffer{"QT_QPA_PLATFORM", "linuxfb:fb=/dev/nonexistent-fb"};

std::vector<StartCase> startCases() {
  std::vector<StartCase> cases{
      {"CreditsWithNoDisplay", Program::Credits, {}, 1, {"no display could be used: tried xcb (DISPLAY is not set)"}},
      {"CreditsWithNoDisplayInAWaylandSession",
       Program::Credits,
       {{"XDG_SESSION_TYPE", "wayland"}},
       1,
       {"no display could be used: tried wayland (WAYLAND_DISPLAY is not set", "), xcb (DISPLAY is not set)"}},
      {"CreditsOnLinuxfbWithNoFrameBuffer",
       Program::Credits,
       {kNoFrameBuffer},
       1,
       {"Qt's platform linuxfb started with no screen", "/dev/nonexistent-fb"}},
      {"RenderOnLinuxfbWithNoFrameBuffer",
       Program::Render,
       {kNoFrameBuffer},
       1,
       {"Qt's platform linuxfb started with no screen", "/dev/nonexistent-fb"}},
      // With no display the renderer draws through EGL under Qt's offscreen
      // platform, whose start asks for the runtime folder as every
      // platform's does.
      {"RenderWithNoRuntimeFolder", Program::Render, {}, 0, {}},
      // Empty is unset; the ends of the range are scales.
      {"RenderWithAnEmptyScaleFactor", Program::Render, {{"QT_SCALE_FACTOR", ""}}, 0, {}},
      {"RenderAtTheSmallestScaleFactor", Program::Render, {{"QT_SCALE_FACTOR", "0.1"}}, 0, {}},
      {"RenderAtTheLargestScaleFactor", Program::Render, {{"QT_SCALE_FACTOR", "10"}}, 0, {}},
  };
  // With no display, so that a factor let through ends credits' row with
  // the display's line, never with a window that waits to be closed.
  const struct {
    const char* name;
    const char* value;
  } refused[] = {{"Zero", "0"},       {"MinusZero", "-0"}, {"NotANumber", "nan"},     {"Tiny", "1e-9"},
                 {"Infinite", "inf"}, {"Letters", "abc"},  {"BelowTheRange", "0.09"}, {"AboveTheRange", "10.5"}};
  for (const auto& factor : refused) {
    for (const Program program : {Program::Credits, Program::Render}) {
      cases.push_back(
          {std::string(program == Program::Credits ? "Credits" : "Render") + "WithScaleFactor" + factor.name,
           program,
           {{"QT_SCALE_FACTOR", factor.value}},
           1,
           {"QT_SCALE_FACTOR is \"" + std::string(factor.value) + "\"", "a number from 0.1 to 10"}});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgramStart, ::testing::ValuesIn(startCases()),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.name; });

}  // namespace
