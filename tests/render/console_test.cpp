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
#include "tools/credits_render/run/display_check.h"
#include "tools/credits_render/run/error_sink.h"
#include "tools/credits_render/run/progress_bar.h"

namespace credits_render {
namespace {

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
  std::fflush(file);
  std::rewind(file);
  std::string text;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);
  return text;
}

TEST(ProgressBar, RedrawsInPlaceWipesForAMessageAndEndsWithALineFeed) {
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
  EXPECT_NE(text.find("\r[##############################] 10/10 100%", wipe), std::string::npos) << text;
  EXPECT_EQ(text.back(), '\n');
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
    said = ::testing::internal::GetCapturedStderr();
  }
  FontModule::setErrorSink({});
  win::setFailureSink({});
  const std::string drawn = contents(out);
  std::fclose(out);

  EXPECT_EQ(said,
            "credits-render: ShowError: hier in de glPrint sub ontstaat een error\n"
            "credits-render: wglCreateContext: device context 7 names nothing\n");
  EXPECT_EQ(drawn.back(), '\r') << "the bar was not wiped before the message";
}

// Sets an environment variable for one scope.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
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

TEST(DisplayCheck, AcceptsTheTestsDisplayAndNamesWhatIsMissingOtherwise) {
  ScopedEnvironment platform("QT_QPA_PLATFORM", nullptr);
  ScopedEnvironment session("XDG_SESSION_TYPE", nullptr);
  if (std::getenv("DISPLAY") != nullptr) {
    EXPECT_FALSE(checkDisplay()) << checkDisplay()->message;
  }
  {
    // A server is named, so drawing without one is not what was asked.
    ScopedEnvironment display("DISPLAY", nullptr);
    ScopedEnvironment wayland("WAYLAND_DISPLAY", "nowhere-0");
    const auto problem = checkDisplay();
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->exitCode, kExitFailure);
    EXPECT_EQ(problem->message,
              "none of the platforms could be used: tried xcb (DISPLAY is not set); with neither DISPLAY nor "
              "WAYLAND_DISPLAY set, credits-render draws with no display server");
  }
  {
    ScopedEnvironment display("DISPLAY", ":4093");
    const auto problem = checkDisplay();
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->message.find("DISPLAY :4093 cannot be reached"), std::string::npos) << problem->message;
  }
}

}  // namespace
}  // namespace credits_render
