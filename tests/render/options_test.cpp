// The command line: what each option sets, and the usage errors.
#include <gtest/gtest.h>

#include "tools/credits_render/cli/names_file.h"
#include "tools/credits_render/cli/options.h"

namespace credits_render {
namespace {

using Outcome = CommandLine::Outcome;

// The list holds the arguments alone, without the program's name, so an empty one is a bare run.
TEST(Options, NoArgumentsRenderThreeHundredFramesAtPicMainsSizeWithNoOutputs) {
  const CommandLine line = parseCommandLine(std::vector<std::string>{});
  ASSERT_EQ(line.outcome, Outcome::Render);
  EXPECT_EQ(line.options.frames, 300);
  EXPECT_EQ(line.options.width, 465);
  EXPECT_EQ(line.options.height, 291);
  // The four are tested as one condition: a failure tells that some path was set, not which.
  EXPECT_FALSE(line.options.namesFile || line.options.pngDir || line.options.sheetFile || line.options.traceFile);
  EXPECT_TRUE(line.options.reopenAt.empty());
  EXPECT_EQ(line.options.progress, ProgressMode::Auto);
}

TEST(Options, EveryOptionTakesItsValueSpacedOrAfterAnEqualsSign) {
  // Both spellings are mixed on one line, so a value taken from the wrong argument would shift
  // those after it. "out dir" stays one value, since the arguments arrive already split.
  const CommandLine line = parseCommandLine(
      {"--names", "n.txt", "--frames=40", "--size", "8192x1", "--png=out dir", "--every", "7", "--sheet", "s.png",
       "--trace=t.csv", "--reopen-at", "30,3,30,12", "--no-progress"});
  // Stops on a refused line, with its message, before the optional values below are dereferenced.
  ASSERT_EQ(line.outcome, Outcome::Render) << line.problem.message;
  const RenderOptions& o = line.options;
  EXPECT_EQ(*o.namesFile, "n.txt");
  EXPECT_EQ(o.frames, 40);
  // 8192 and 1 are the two ends of the range for a side; 8193 is among the refused lines below.
  EXPECT_EQ(o.width, 8192);
  EXPECT_EQ(o.height, 1);
  EXPECT_EQ(*o.pngDir, "out dir");
  // Accepted because --png is on the line too; --every without it is a usage error.
  EXPECT_EQ(o.pngEvery, 7);
  EXPECT_EQ(*o.sheetFile, "s.png");
  EXPECT_EQ(*o.traceFile, "t.csv");
  // Any order; sorted and each frame once.
  EXPECT_EQ(o.reopenAt, (std::vector<std::int64_t>{3, 12, 30}));
  EXPECT_EQ(o.progress, ProgressMode::Off);
}

// "-" is a value like any other: the names reader takes it for the
// standard input.
TEST(Options, ADashIsTheNamesFilesValue) {
  // The first element spells out its type, which gives the loop's list its element type; the bare
  // braces after it are converted to that.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--names", "-"}, {"--names=-"}}) {
    const CommandLine line = parseCommandLine(args);
    ASSERT_EQ(line.outcome, Outcome::Render) << line.problem.message;
    EXPECT_EQ(*line.options.namesFile, "-");
    // Asks the names reader's own test, so the parser and the reader can't come to differ over
    // what "-" means.
    EXPECT_TRUE(readsStandardInput(*line.options.namesFile));
  }
}

TEST(Options, HelpWinsWhereverItStands) {
  // "--frames 0" alone is a usage error, so this also shows that a bad value standing before
  // --help is not reported.
  EXPECT_EQ(parseCommandLine({"--frames", "0", "--help"}).outcome, Outcome::Help);
  EXPECT_EQ(parseCommandLine({"-h"}).outcome, Outcome::Help);
  EXPECT_NE(usageText().find("--reopen-at N[,M...]"), std::string::npos);
}

// --join takes the rest of the line as paths, a path that begins with a
// single dash too; its refusals are run through the program
// (segment_join_test.cpp).
TEST(Options, JoinTakesTheOutputThenTheSegmentsInOrder) {
  // Segments keep their order and their repeats, as "b.mp4" shows, unlike the frames of
  // --reopen-at, which are sorted with repeats dropped. The upper-case ending still gives the Mp4
  // kind.
  const CommandLine line = parseCommandLine({"--join=out.MP4", "b.mp4", "-a.mp4", "b.mp4"});
  ASSERT_EQ(line.outcome, Outcome::Join) << line.problem.message;
  EXPECT_EQ(line.join.out, "out.MP4");
  EXPECT_EQ(line.join.format.kind, VideoKind::Mp4);
  EXPECT_EQ(line.join.segments, (std::vector<std::string>{"b.mp4", "-a.mp4", "b.mp4"}));
  const CommandLine gif = parseCommandLine({"--join", "out.gif", "a.mkv"});
  ASSERT_EQ(gif.outcome, Outcome::Join) << gif.problem.message;
  // No quality is given on this line, so 256 is what the parser fills in by itself.
  EXPECT_EQ(gif.join.quality, 256);
  // Among the segments --help is still the option, though "-a.mp4" above is a path.
  EXPECT_EQ(parseCommandLine({"--join", "out.gif", "a.mkv", "--help"}).outcome, Outcome::Help);
}

// --version too, except beside --help, which says more.
TEST(Options, VersionWinsWhereverItStandsButBesideHelp) {
  EXPECT_EQ(parseCommandLine({"--frames", "0", "--version"}).outcome, Outcome::Version);
  // An unknown option after --version is not reported either, so neither order lets an error win.
  EXPECT_EQ(parseCommandLine({"--version", "--bogus"}).outcome, Outcome::Version);
  EXPECT_EQ(parseCommandLine({"--version", "-h"}).outcome, Outcome::Help);
}

// The help text states the names file's limits; they must be the ones the
// reader applies.
TEST(Options, HelpStatesTheNamesFilesLimitsAsTheReaderAppliesThem) {
  // The expected texts are built from the reader's constants, so changing a limit without the help
  // text fails here.
  const std::string help = usageText();
  EXPECT_NE(help.find("at most " + std::to_string(kMaxCreditNames)), std::string::npos) << help;
  // The word after the number keeps it from matching as the first digits of a longer one.
  EXPECT_NE(help.find(std::to_string(kMaxNamesFileBytes) + " bytes"), std::string::npos) << help;
  EXPECT_NE(help.find(kStandardInputPath), std::string::npos) << help;
}

TEST(Options, HelpStatesTheLatestFirstFrame) {
  EXPECT_NE(usageText().find("1 to " + std::to_string(kFirstFrameLimit)), std::string::npos);
}

// Both ends are included, so the count of frames follows from them and is not stored: 287 to 586
// is 300 frames.
struct RangeLine {
  std::vector<std::string> args;
  std::int64_t start;
  std::int64_t lastFrame;
};

// GoogleTest finds this by the argument's type and prints the case as its command line. Comparing
// addresses, not text, picks out the first argument, so a repeated word still gets its space; with
// no arguments the loop never reaches front().
void PrintTo(const RangeLine& line, std::ostream* out) {
  for (const std::string& arg : line.args) *out << (&arg == &line.args.front() ? "" : " ") << arg;
}

class FrameRangeLine : public ::testing::TestWithParam<RangeLine> {};

// --end names the last frame drawn; --frames counts from --start.
TEST_P(FrameRangeLine, DrawsFromStartToTheLastFrameIncluded) {
  const CommandLine line = parseCommandLine(GetParam().args);
  ASSERT_EQ(line.outcome, Outcome::Render) << line.problem.message;
  EXPECT_EQ(line.options.start, GetParam().start);
  EXPECT_EQ(line.options.lastFrame(), GetParam().lastFrame);
  // Subtracting before adding 1 keeps the largest case in range: 9223372036854775807 - 1 + 1 fits,
  // while adding first would overflow.
  EXPECT_EQ(line.options.frames, GetParam().lastFrame - GetParam().start + 1);
}

// With --start alone the default count of 300 still holds, so 287 runs to 287 + 300 - 1 = 586.
// With --end alone the start stays 1 and the count becomes the end, 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameRangeLine,
    ::testing::Values(RangeLine{{}, 1, 300}, RangeLine{{"--start", "287"}, 287, 586},
                      RangeLine{{"--start=10000", "--end=10000"}, 10000, 10000},
                      RangeLine{{"--end", "5"}, 1, 5}, RangeLine{{"--start", "999999", "--frames", "3"}, 999999, 1000001},
                      RangeLine{{"--start", "100000000", "--end", "100000000"}, kFirstFrameLimit, kFirstFrameLimit},
                      // The count is not bounded: a run may go on until it is stopped.
                      RangeLine{{"--start", "100000000", "--end", "9000000000"}, kFirstFrameLimit, 9'000'000'000},
                      RangeLine{{"--frames", "9223372036854775807"}, 1, 9'223'372'036'854'775'807},
                      // A reopening before the range is one of the run's:
                      // the stepping to the first frame makes it.
                      RangeLine{{"--start", "50", "--end", "60", "--reopen-at", "5,55"}, 50, 60}));

// The fragment need only occur somewhere in the message. Cases that quote just the refused value
// lean on another case of the same option for the full wording.
struct BadLine {
  std::vector<std::string> args;
  std::string fragment;
};

void PrintTo(const BadLine& line, std::ostream* out) {
  for (const std::string& arg : line.args) *out << (&arg == &line.args.front() ? "" : " ") << arg;
}

class BadCommandLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadCommandLine, IsAUsageErrorOnOneLineNamingTheProblem) {
  const CommandLine line = parseCommandLine(GetParam().args);
  ASSERT_EQ(line.outcome, Outcome::Error);
  // A wrong command line has its own exit code, apart from the kExitFailure that an unusable names
  // file gives.
  EXPECT_EQ(line.problem.exitCode, kExitUsage);
  EXPECT_NE(line.problem.message.find(GetParam().fragment), std::string::npos) << line.problem.message;
  // Holds for the whole message, which the fragment alone would not show.
  EXPECT_EQ(line.problem.message.find('\n'), std::string::npos);
}

// Limits are met from just outside: 8193 for a side, 301 against the default 300 frames, 100000001
// for --start. The largest --frames is accepted from frame 1 but not from frame 2, where the last
// frame would be 2 + 9223372036854775807 - 1, one more than 64 signed bits hold. In "5,31" the 5,
// before the range, is allowed, so the message must name 31.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadCommandLine,
    ::testing::Values(
        BadLine{{"--frames"}, "--frames needs a value"},
        BadLine{{"--names="}, "--names needs a value"},
        BadLine{{"--frames", "0"}, "--frames wants a whole number of at least 1, not '0'"},
        BadLine{{"--frames", "-3"}, "not '-3'"},
        BadLine{{"--frames", "2.5"}, "not '2.5'"},
        BadLine{{"--frames", "+4"}, "not '+4'"},
        BadLine{{"--frames", "99999999999999999999"}, "not '99999999999999999999'"},
        BadLine{{"--size", "0x291"}, "--size wants WIDTHxHEIGHT, each side 1 to 8192, not '0x291'"},
        BadLine{{"--size", "8193x291"}, "not '8193x291'"},
        BadLine{{"--size", "465x8193"}, "not '465x8193'"},
        BadLine{{"--size", "465"}, "not '465'"},
        BadLine{{"--size", "465x"}, "not '465x'"},
        BadLine{{"--size", "4x5x6"}, "not '4x5x6'"},
        BadLine{{"--size", "465X291"}, "not '465X291'"},
        BadLine{{"--every", "2"}, "--every needs --png"},
        BadLine{{"--png", "d", "--every", "0"}, "--every wants a whole number of at least 1"},
        BadLine{{"--replace-frames"}, "--replace-frames needs --png"},
        BadLine{{"--reopen-at", "0"}, "--reopen-at wants frame numbers of at least 1 separated by commas, not '0'"},
        BadLine{{"--reopen-at", "3,,4"}, "not '3,,4'"},
        BadLine{{"--reopen-at", "3,"}, "not '3,'"},
        BadLine{{"--frames", "10", "--reopen-at", "4,11"}, "--reopen-at 11 is after the last frame (10)"},
        BadLine{{"--reopen-at", "301"}, "after the last frame (300)"},
        BadLine{{"--frames", "5", "--frames=6"}, "--frames is given twice"},
        BadLine{{"--start", "0"}, "--start wants a frame number from 1 to 100000000, not '0'"},
        BadLine{{"--start", "-2"}, "not '-2'"},
        BadLine{{"--start", "100000001"}, "--start wants a frame number from 1 to 100000000, not '100000001'"},
        BadLine{{"--end", "0"}, "--end wants a whole number of at least 1, not '0'"},
        BadLine{{"--start", "10", "--end", "9"}, "--end 9 is before the first frame (10)"},
        BadLine{{"--end", "9", "--frames", "3"}, "--end and --frames both say where the run ends; give one"},
        BadLine{{"--start", "2", "--frames", "9223372036854775807"},
                "--frames 9223372036854775807 from frame 2 go past the highest frame number"},
        BadLine{{"--start", "20", "--end", "30", "--reopen-at", "5,31"}, "--reopen-at 31 is after the last frame (30)"},
        BadLine{{"--progress", "--no-progress"}, "contradict"},
        BadLine{{"--progress=yes"}, "--progress takes no value"},
        BadLine{{"--bogus"}, "unknown option '--bogus' (see --help)"},
        BadLine{{"--bogus=1"}, "unknown option '--bogus'"},
        BadLine{{"frames.txt"}, "unexpected argument 'frames.txt'"}));

}  // namespace
}  // namespace credits_render
