// --video, --fps, --interval, --quality, --loop and --audio on the
// command line: what they set, and the usage errors (exit 2) that stop a
// run before any frame.
#include <gtest/gtest.h>

#include "scene/timer_interval.h"
#include "tools/credits_render/cli/gif_playback.h"
#include "tools/credits_render/cli/options.h"

namespace credits_render {
namespace {

// Gives argument lists to parseCommandLine and checks the CommandLine that comes back, without
// rendering anything. A Render outcome is followed by a look at options.video, an Error outcome by
// a look at the exit code and message in problem. Most cases stand in tables walked by a loop,
// which asserts the outcome before it reads the part that belongs to it. Refusals are matched as a
// piece of the message, so an entry may hold a whole sentence or just its telling words. The help
// text is compared with the constants for the same limits.
struct ChosenFormat {
  const char* file;
  VideoKind kind;
  int quality;
};

TEST(VideoOptions, EachFormatIsChosenWithItsDefaultQualityAndTheWindowsInterval) {
  // The capitals in b.MP4 show that the extension is matched without regard to case. The qualities
  // are not on one scale: .webm takes 0 to 63, .mp4 0 to 51 and .gif 4 to 256, while .mkv is
  // lossless and has just the 0 set here.
  const ChosenFormat cases[] = {
      {"a.webm", VideoKind::WebM, 22}, {"b.MP4", VideoKind::Mp4, 15}, {"c.mkv", VideoKind::Mkv, 0},
      {"d.gif", VideoKind::Gif, 256}};
  for (const ChosenFormat& chosen : cases) {
    const CommandLine line = parseCommandLine({"--video", chosen.file});
    ASSERT_EQ(line.outcome, CommandLine::Outcome::Render) << chosen.file << ": " << line.problem.message;
    ASSERT_TRUE(line.options.video) << chosen.file;
    // The assertion above leaves the test when there is no video, so the dereference always has a
    // value.
    const VideoOptions& video = *line.options.video;
    EXPECT_EQ(video.file, chosen.file);
    EXPECT_EQ(video.format.kind, chosen.kind) << chosen.file;
    // The default interval of 33 ms as a fraction, 1000/33 or about 30.3 frames a second, kept
    // exact instead of rounded to 30.
    EXPECT_EQ(video.rate, (FrameRate{1000, 33})) << chosen.file;
    EXPECT_EQ(video.quality, chosen.quality) << chosen.file;
    EXPECT_FALSE(video.audioFile) << chosen.file << ": no sound track without --audio";
    EXPECT_EQ(video.loop, 0) << chosen.file << ": a GIF loops for ever unless told";
  }
  const CommandLine withSound = parseCommandLine({"--video", "v.mkv", "--audio", "music.ogg"});
  ASSERT_TRUE(withSound.options.video) << withSound.problem.message;
  EXPECT_EQ(withSound.options.video->audioFile, "music.ogg");
  EXPECT_FALSE(parseCommandLine({"--frames", "2"}).options.video) << "no video without --video";
}

TEST(VideoOptions, TheIntervalAndQualityAreTakenAtTheEndsOfTheirRanges) {
  // The two ranges are walked together: 1 ms with quality 0, then 1000 ms with 63, the top for
  // .webm. The values stay text, as a command line gives them.
  for (const auto& [interval, quality] : {std::pair{"1", "0"}, {"1000", "63"}}) {
    const CommandLine line = parseCommandLine({"--video", "v.webm", "--interval", interval, "--quality", quality});
    ASSERT_EQ(line.outcome, CommandLine::Outcome::Render) << line.problem.message;
    ASSERT_TRUE(line.options.video);
    // The expected rate comes from the same conversion, so this shows that the interval arrives
    // unchanged. Fractions written out by hand are in the timing cases below.
    EXPECT_EQ(line.options.video->rate, frameRateOfInterval(std::stoi(interval)));
    EXPECT_EQ(line.options.video->quality, std::stoi(quality));
  }
}

// The rate is expected in lowest terms, and loop is 0 wherever the arguments do not set it.
struct ChosenTiming {
  std::vector<std::string> args;
  FrameRate rate;
  int loop;
};

// The fastest rate a GIF takes, 50 fps, in both options; the loop counts
// at the ends of their range.
TEST(VideoOptions, TheRateAndTheLoopAreTakenAsGiven) {
  // Decimals close to a film or NTSC rate become that rate: 23.976 gives 24000/1001, not
  // 23976/1000, and 29.97 gives 30000/1001. An interval becomes 1000/ms in lowest terms, so 40 ms
  // gives 25/1 and 20 ms gives 50/1. Values are taken both as a separate word and after an equals
  // sign, also when they start with a minus, as in --loop=-1.
  const ChosenTiming cases[] = {
      {{"--video", "v.mp4", "--fps", "30000/1001"}, {30000, 1001}, 0},
      {{"--video", "v.webm", "--fps", "23.976"}, {24000, 1001}, 0},
      {{"--video", "v.mkv", "--fps", "1000"}, {1000, 1}, 0},
      {{"--video", "v.mkv", "--interval", "40"}, {25, 1}, 0},
      {{"--video", "v.gif", "--fps", "50"}, {50, 1}, 0},
      {{"--video", "v.gif", "--interval", "20"}, {50, 1}, 0},
      {{"--video", "v.gif", "--fps=29.97", "--loop", "-1"}, {30000, 1001}, -1},
      {{"--video", "v.gif", "--loop=-1"}, {1000, 33}, -1},
      {{"--video", "v.gif", "--loop", "1"}, {1000, 33}, 1},
      {{"--video", "v.gif", "--loop", "65535"}, {1000, 33}, 65535},
  };
  for (const ChosenTiming& chosen : cases) {
    const CommandLine line = parseCommandLine(chosen.args);
    ASSERT_EQ(line.outcome, CommandLine::Outcome::Render) << chosen.args[3] << ": " << line.problem.message;
    ASSERT_TRUE(line.options.video);
    EXPECT_EQ(line.options.video->rate, chosen.rate) << chosen.args[3];
    EXPECT_EQ(line.options.video->loop, chosen.loop) << chosen.args[3];
  }
}

// The help text states the ranges and defaults the parser takes: the
// interval's, which are the About window's, and the rates'.
TEST(VideoOptions, HelpStatesTheRangesAndDefaults) {
  // The numbers are built from the constants, so a limit that changes without its help text fails
  // here.
  const std::string stated[] = {
      "MS milliseconds, " + std::to_string(timer_interval::kShortestMs) + " to " +
          std::to_string(timer_interval::kLongestMs) + " (default " + std::to_string(timer_interval::kDefaultMs) +
          ",",
      "RATE frames a second, " + std::to_string(kSlowestFps) + " to " + std::to_string(kFastestFps),
      "at most " + std::to_string(kGifFastestFps) + " fps",
      "up to " + std::to_string(kMostDecimalPlaces) + " places",
      "-1 plays it once",
      "0, the default, for ever",
  };
  // The search is literal: a piece that the help broke over two lines would not be found.
  for (const std::string& text : stated) EXPECT_NE(usageText().find(text), std::string::npos) << text;
}

struct UsageCase {
  std::vector<std::string> args;
  const char* message;
};

TEST(VideoOptions, UsageErrorsSayWhatIsWrong) {
  // Many values lie just outside a range: 0 and 1001 ms, quality 52, 64 and 3, loop -2 and 65536.
  // For a GIF, 50.001 fps is just too fast, and so is 19 ms, which is 1000/19 or about 52.6 fps.
  // The name out/.webm is refused because nothing stands before the extension, and 1e9 for its
  // form, not its size. A rate given twice is refused in either order of the two options.
  const UsageCase cases[] = {
      {{"--video", "credits.avi"}, "--video credits.avi: unknown extension; known are .webm, .mp4, .mkv, .gif"},
      {{"--video", "out/.webm"}, "unknown extension"},
      {{"--video", "credits"}, "unknown extension"},
      {{"--interval", "40"}, "--interval needs --video"},
      {{"--quality", "20"}, "--quality needs --video"},
      {{"--video", "v.mp4", "--interval", "0"}, "--interval wants milliseconds from 1 to 1000, not '0'"},
      {{"--video", "v.mp4", "--interval", "1001"}, "not '1001'"},
      {{"--video", "v.mp4", "--interval", "3.5"}, "not '3.5'"},
      {{"--video", "v.mp4", "--quality", "52"}, "--quality for .mp4 wants a whole number from 0 to 51, not '52'"},
      {{"--video", "v.webm", "--quality", "64"}, "from 0 to 63"},
      {{"--video", "v.gif", "--quality", "3"}, "from 4 to 256"},
      {{"--video", "v.mkv", "--quality", "10"}, "--quality does not apply to .mkv, which is lossless"},
      {{"--fps", "30"}, "--fps needs --video"},
      {{"--loop", "0"}, "--loop needs --video"},
      {{"--video", "v.mp4", "--fps", "30", "--interval", "33"}, "--fps and --interval both set the frame rate: give one"},
      {{"--video", "v.gif", "--interval", "40", "--fps", "25"}, "--fps and --interval both set the frame rate"},
      {{"--video", "v.mp4", "--fps", "0"}, "--fps '0' is not from 1 to 1000 frames a second"},
      {{"--video", "v.mp4", "--fps", "-24"}, "--fps '-24' is not from 1 to 1000 frames a second"},
      {{"--video", "v.webm", "--fps", "1e9"}, "--fps '1e9' is not a whole number (30), a decimal of up to 3 places"},
      {{"--video", "v.mkv", "--fps", "30/0"}, "--fps '30/0' divides by 0"},
      {{"--video", "v.mkv", "--fps", "5000"}, "--fps '5000' is not from 1 to 1000"},
      {{"--video", "v.gif", "--fps", "60"},
       "--fps 60: a GIF plays at most 50 frames a second (each frame at least 20 ms), as browsers show shorter GIF "
       "frames for 100 ms"},
      {{"--video", "v.gif", "--fps", "50.001"}, "--fps 50.001: a GIF plays at most 50 frames a second"},
      {{"--video", "v.gif", "--interval", "19"}, "--interval 19: a GIF plays at most 50 frames a second"},
      {{"--video", "v.mp4", "--loop", "0"}, "--loop applies to .gif alone, not to .mp4"},
      {{"--video", "v.mkv", "--loop", "2"}, "--loop applies to .gif alone, not to .mkv"},
      {{"--video", "v.gif", "--loop", "-2"},
       "--loop wants -1 (play once), 0 (for ever) or the repeats up to 65535, not '-2'"},
      {{"--video", "v.gif", "--loop", "65536"}, "not '65536'"},
      {{"--video", "v.gif", "--loop", "for ever"}, "not 'for ever'"},
      {{"--audio", "a.wav"}, "--audio needs --video"},
      {{"--video", "v.gif", "--audio", "a.wav"}, "--audio does not apply to .gif, which has no sound track"},
  };
  for (const UsageCase& usage : cases) {
    const CommandLine line = parseCommandLine(usage.args);
    ASSERT_EQ(line.outcome, CommandLine::Outcome::Error) << usage.message;
    // Bad arguments have an exit code of their own, apart from the kExitFailure of a file that
    // cannot be written.
    EXPECT_EQ(line.problem.exitCode, kExitUsage);
    EXPECT_NE(line.problem.message.find(usage.message), std::string::npos) << line.problem.message;
  }
}

struct SizeCase {
  const char* file;
  const char* size;
  const char* refusal;  // nullptr: taken
};

// Each format's largest frame, at the sides it is encoded at, refused
// with the limit named: H.264's 139264 macroblocks (8192x4320 is 138240,
// 8192x4352 exactly the limit), VP9's 35651584 pixels (an odd side is
// encoded one larger), and none but the command line's own for FFV1 and
// the GIF.
TEST(VideoOptions, AFrameLargerThanItsFormatTakesIsRefusedWithTheLimit) {
  // H.264 counts blocks of 16 pixels, a started one as whole: 8192x4352 is 512 x 272 = 139264, and
  // one more row of pixels makes it 512 x 273 = 139776. At width 8000 there are 500 across, 139264
  // / 500 leaves 278 whole rows, and 278 x 16 = 4448. For VP9, 8191x4352 counts as 8192x4352 =
  // 35651584 and just fits, while height 4353 counts as 4354 and gives 35667968.
  const SizeCase cases[] = {
      {"v.mp4", "8192x4320", nullptr},
      {"v.mp4", "8192x4352", nullptr},
      {"v.mp4", "8192x4353",
       "--size 8192x4353 is too large for .mp4: H.264 level 6.2, the highest, takes at most 139264 macroblocks of "
       "16x16 pixels a frame (at this width, at most 8192x4352); this one is 139776"},
      {"v.mp4", "8192x8192", "at most 139264 macroblocks"},
      {"v.mp4", "4000x8192", nullptr},
      {"v.mp4", "8000x8192", "(at this width, at most 8000x4448); this one is 256000"},
      {"v.webm", "8192x4352", nullptr},
      {"v.webm", "8191x4352", nullptr},
      {"v.webm", "8192x4351", nullptr},
      {"v.webm", "8192x4353",
       "--size 8192x4353 is too large for .webm: VP9 level 6.2, the highest, takes at most 35651584 pixels a frame "
       "(at this width, at most 8192x4352); this one is 35667968"},
      {"v.webm", "8192x8192", "this one is 67108864"},
      {"v.mkv", "8192x8192", nullptr},
      {"v.gif", "8192x8192", nullptr},
  };
  for (const SizeCase& sized : cases) {
    const CommandLine line = parseCommandLine({"--video", sized.file, "--size", sized.size});
    // Several cases share a file name, so the size is needed to tell which one failed.
    const std::string label = std::string(sized.file) + " " + sized.size;
    if (sized.refusal == nullptr) {
      EXPECT_EQ(line.outcome, CommandLine::Outcome::Render) << label << ": " << line.problem.message;
      // The checks below search for the refusal text, which must not be null there.
      continue;
    }
    ASSERT_EQ(line.outcome, CommandLine::Outcome::Error) << label;
    EXPECT_EQ(line.problem.exitCode, kExitUsage);
    EXPECT_NE(line.problem.message.find(sized.refusal), std::string::npos) << line.problem.message;
  }
}

}  // namespace
}  // namespace credits_render
