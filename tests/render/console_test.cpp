// What a run writes on stderr besides its result: the progress bar, the
// scene's error reports and the platform's reasons, and the message for a
// missing display.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "gl/font_module.h"
#include "platform/win/failure_report.h"
#include "platform/win/printable_text.h"
#include "tools/credits_render/run/display_check.h"
#include "tools/credits_render/run/error_sink.h"
#include "tools/credits_render/run/progress_bar.h"

namespace credits_render {
namespace {

// The arguments of one progressLine call and the exact text expected from it; `seconds` is the
// time since the start.
struct ProgressCase {
  std::int64_t done;
  std::int64_t total;
  double seconds;
  std::string line;
};

void PrintTo(const ProgressCase& c, std::ostream* out) { *out << c.done << " of " << c.total << " after " << c.seconds << " s"; }

class Progress : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(Progress, LineShowsCountShareRateAndTimeLeft) {
  EXPECT_EQ(progressLine(GetParam().done, GetParam().total, GetParam().seconds), GetParam().line);
}

// At 150 of 300 after 5 s, half of the 30 cells are filled, the rate is 150 / 5 = 30 and the other
// 150 frames need 5 s. Shares round down: 299 of 300 shows 99% and 29 cells, so a full bar means a
// finished run. With nothing done there is no rate, and dashes stand in. In the last case 99999 s
// are left, which is 27:46:39.
INSTANTIATE_TEST_SUITE_P(
    Cases, Progress,
    ::testing::Values(
        ProgressCase{0, 300, 0.0, "[..............................] 0/300   0%  -- frames/s  --:-- left"},
        ProgressCase{150, 300, 5.0, "[###############...............] 150/300  50%  30.0 frames/s  0:05 left"},
        ProgressCase{299, 300, 10.0, "[#############################.] 299/300  99%  29.9 frames/s  0:00 left"},
        ProgressCase{300, 300, 10.0, "[##############################] 300/300 100%  30.0 frames/s  0:00 left"},
        ProgressCase{1, 100000, 1.0, "[..............................] 1/100000   0%  1.0 frames/s  27:46:39 left"}));

// Reads back what was written to a temporary file.
std::string contents(std::FILE* file) {
  // A stream that was written to must be flushed or repositioned before it is read, and reading
  // has to start at the beginning.
  std::fflush(file);
  std::rewind(file);
  std::string text;
  // `c` stays an int until it is appended, so that a byte of 0xFF is not taken for EOF.
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);
  return text;
}

TEST(ProgressBar, RedrawsInPlaceWipesForAMessageAndEndsWithALineFeed) {
  // The bar draws into a temporary file, which the test can read back and which vanishes when
  // closed.
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  ProgressBar bar(10, out);
  bar.update(1);  // the first update always draws
  bar.clearLine();
  bar.finish(10);
  const std::string text = contents(out);
  std::fclose(out);

  const std::string first = progressLine(1, 10, 0.0).substr(0, 20);  // the bar and count; the rate varies
  ASSERT_EQ(text.rfind("\r" + first, 0), 0U) << text;
  const std::size_t wipe = text.find("\r" + std::string(10, ' '));
  EXPECT_NE(wipe, std::string::npos) << "the line is not wiped";
  // The search starts at the wipe, which proves the order: the finished bar is drawn after the
  // line was cleared.
  EXPECT_NE(text.find("\r[##############################] 10/10 100%", wipe), std::string::npos) << text;
  EXPECT_EQ(text.back(), '\n');
  // The first line feed is also the last character, so the redraws before it stayed on one line.
  EXPECT_EQ(text.find('\n'), text.size() - 1);
}

// ShowError's messages and the platform's reasons alike.
TEST(ErrorSink, WritesEachMessageOnItsOwnLineOfStderr) {
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  ProgressBar bar(5, out);
  bar.update(2);
  std::string said;
  {
    const ErrorsOnStderr errors(&bar);
    ::testing::internal::CaptureStderr();
    FontModule::ShowError(QStringLiteral("hier in de glPrint sub ontstaat een error"));
    win::reportFailure("wglCreateContext", "device context 7 names nothing");
    FontModule::ShowError(QStringLiteral("Cannot load the picture \"/tmp/\x1b]0;x\a\nData/Dad.BMP\""));
    said = ::testing::internal::GetCapturedStderr();
  }
  FontModule::setErrorSink({});
  win::setFailureSink({});
  const std::string drawn = contents(out);
  std::fclose(out);

  EXPECT_EQ(said,
            "credits-render: ShowError: hier in de glPrint sub ontstaat een error\n"
            "credits-render: wglCreateContext: device context 7 names nothing\n"
            "credits-render: ShowError: Cannot load the picture \"/tmp/\\x1b]0;x\\x07\\nData/Dad.BMP\"\n");
  EXPECT_EQ(drawn.back(), '\r') << "the bar was not wiped before the message";
}

struct PrintedText {
  std::string text;
  std::string printed;
};

void PrintTo(const PrintedText& c, std::ostream* out) { *out << c.printed; }

class Printable : public ::testing::TestWithParam<PrintedText> {};

TEST_P(Printable, WritesOutWhatATerminalWouldActOn) {
  EXPECT_EQ(platform::printableText(GetParam().text), GetParam().printed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Printable,
    ::testing::Values(
        // Text stands as it is, a backslash too.
        PrintedText{"Marrow(Тавин) :) C:\\x", "Marrow(Тавин) :) C:\\x"},
        PrintedText{"\U0001F600 \u20AC \u00A0 \u00E9", "\U0001F600 \u20AC \u00A0 \u00E9"},
        PrintedText{"a\nb\rc\td", "a\\nb\\rc\\td"},
        PrintedText{"\x1b[2J\a\b\x7f", "\\x1b[2J\\x07\\x08\\x7f"},
        PrintedText{std::string("a\0b", 3), "a\\x00b"},
        // C1 controls: U+009B is CSI to a terminal that takes them.
        PrintedText{"\xC2\x9B" "31m \xC2\x85 \xC2\x9F", "\\u009b31m \\u0085 \\u009f"},
        // Bytes of no valid sequence: stray, cut short, overlong, a
        // surrogate, past U+10FFFF.
        PrintedText{"\xFF\x80", "\\xff\\x80"},
        PrintedText{"\xE2\x82", "\\xe2\\x82"},
        PrintedText{"\xE2\x82x", "\\xe2\\x82x"},
        PrintedText{"\xC0\xAF", "\\xc0\\xaf"},
        PrintedText{"\xED\xA0\x80", "\\xed\\xa0\\x80"},
        PrintedText{"\xF4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"}));

// Sets an environment variable for one scope.
class ScopedEnvironment {
 public:
  // A null `value` removes the variable for the scope. Only the pointer `name` is kept, so the
  // string must outlive the object, as a literal does. The old value is copied, because setenv may
  // invalidate what getenv returned.
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  // A variable that was not set before is removed again, not left as an empty string, since getenv
  // tells the two apart.
  ~ScopedEnvironment() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// A platform the user chose. (With none chosen, the check starts EGL and
// sets the platform for the rest of the process: the program's own runs
// show that, in program_run_test.cpp.)
TEST(DisplayCheck, AcceptsTheTestsDisplayAndNamesWhatIsMissingOtherwise) {
  ScopedEnvironment session("XDG_SESSION_TYPE", nullptr);
  if (std::getenv("DISPLAY") != nullptr) {
    ScopedEnvironment platform("QT_QPA_PLATFORM", "xcb");
    EXPECT_FALSE(checkDisplay()) << checkDisplay()->message;
  }
  {
    // A server is named, so drawing without one is not what was asked.
    ScopedEnvironment platform("QT_QPA_PLATFORM", "xcb");
    ScopedEnvironment display("DISPLAY", nullptr);
    ScopedEnvironment wayland("WAYLAND_DISPLAY", "nowhere-0");
    const auto problem = checkDisplay();
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->exitCode, kExitFailure);
    EXPECT_EQ(problem->message,
              "none of the platforms could be used: tried xcb (DISPLAY is not set); without QT_QPA_PLATFORM, "
              "credits-render draws with no display server");
  }
  {
    ScopedEnvironment platform("QT_QPA_PLATFORM", "xcb");
    ScopedEnvironment display("DISPLAY", ":4093");
    const auto problem = checkDisplay();
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->message.find("DISPLAY :4093 cannot be reached"), std::string::npos) << problem->message;
  }
}

}  // namespace
}  // namespace credits_render
