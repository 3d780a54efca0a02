/*
 * Turns the argument list into a CommandLine in two steps: collect() splits it into a map of
 * option names and texts, then readers pick their options out of that map and check the values.
 * Help, version and --join are settled before the map is built. The readers here return nothing
 * when their option is absent or good, and an error CommandLine when it is bad; the first error
 * ends the parse. Order matters: the frame range must be set before --reopen-at is checked, and
 * the size before the video's.
 */
#include "tools/credits_render/cli/options.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <string_view>


namespace credits_render {
namespace {

enum class Takes { Nothing, Value };

struct OptionSpec {
  std::string_view name;
  Takes takes;
};

// An option without a row here is refused by collect() as unknown. --help, -h, --version and
// --join have none because parseCommandLine() deals with them before collect() runs.
constexpr OptionSpec kOptions[] = {
    {"--names", Takes::Value},  {"--frames", Takes::Value}, {"--size", Takes::Value},
    {"--png", Takes::Value},    {"--every", Takes::Value},  {"--replace-frames", Takes::Nothing},
    {"--sheet", Takes::Value},
    {"--trace", Takes::Value},  {"--reopen-at", Takes::Value},
    {"--progress", Takes::Nothing}, {"--no-progress", Takes::Nothing},
    {"--video", Takes::Value},  {"--interval", Takes::Value}, {"--quality", Takes::Value},
    {"--audio", Takes::Value},
    {"--strict", Takes::Nothing},
    {"--start", Takes::Value},  {"--end", Takes::Value},
    {"--fps", Takes::Value},    {"--loop", Takes::Value},
    {"--jobs", Takes::Value},   {"--progress-fd", Takes::Value}, {"--cores", Takes::Value},
};

const OptionSpec* findOption(std::string_view name) {
  for (const OptionSpec& spec : kOptions) {
    if (spec.name == name) return &spec;
  }
  return nullptr;
}

// Option name -> its value as written ("" for a flag).
using Given = std::map<std::string, std::string, std::less<>>;

CommandLine error(std::string message) {
  CommandLine result;
  result.outcome = CommandLine::Outcome::Error;
  result.problem = usageProblem(std::move(message));
  return result;
}

// Splits the arguments into options and values; reports unknown, repeated
// and value-less options. Returns an error CommandLine or nothing.
std::optional<CommandLine> collect(const std::vector<std::string>& args, Given& given) {
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& arg = args[k];
    const std::size_t equals = arg.find('=');
    // Only an argument starting with "--" is split, and at its first '=': "--names=a=b" gives
    // "--names" and "a=b".
    const bool inlineValue = arg.rfind("--", 0) == 0 && equals != std::string::npos;
    const std::string name = inlineValue ? arg.substr(0, equals) : arg;
    const OptionSpec* spec = findOption(name);
    if (spec == nullptr) {
      // A lone "-" is no option, so it gets the message below.
      if (arg.rfind("-", 0) == 0 && arg.size() > 1) return error("unknown option '" + name + "' (see --help)");
      return error("unexpected argument '" + arg + "' (see --help)");
    }
    if (given.count(name) != 0) return error(name + " is given twice");
    if (spec->takes == Takes::Nothing) {
      if (inlineValue) return error(name + " takes no value");
      given[name] = "";
      continue;
    }
    std::string value;
    if (inlineValue) {
      value = arg.substr(equals + 1);
    } else if (k + 1 < args.size()) {
      // The next argument is the value whatever it looks like, which lets "--loop -1" work;
      // stepping k keeps it from being read as an option too.
      value = args[++k];
    } else {
      return error(name + " needs a value");
    }
    // An empty text in the map thus always means a flag, and readers of values never see one.
    if (value.empty()) return error(name + " needs a value, not an empty one");
    given[name] = value;
  }
  return std::nullopt;
}

// Decimal digits only: no sign, no blanks, no fraction.
std::optional<std::int64_t> wholeNumber(std::string_view text) {
  // from_chars alone would take a leading minus, so the digits are checked first.
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  std::int64_t value = 0;
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Digits alone can still be too large: 9223372036854775808, one past the int64 maximum, gives an
  // error status and so nothing.
  if (status != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<std::int64_t> atLeastOne(std::string_view text) {
  const auto value = wholeNumber(text);
  if (!value || *value < 1) return std::nullopt;
  return value;
}

// Leaves out as it was when the option is absent or bad, so the caller's default stands.
std::optional<CommandLine> readCount(const Given& given, std::string_view name, std::int64_t& out) {
  const auto found = given.find(name);
  if (found == given.end()) return std::nullopt;
  const auto value = atLeastOne(found->second);
  if (!value) return error(std::string(name) + " wants a whole number of at least 1, not '" + found->second + "'");
  out = *value;
  return std::nullopt;
}

// One side of --size, 0 when it is not a number in range.
int side(std::string_view text) {
  const auto value = wholeNumber(text);
  // 0 can mark a failure because it is outside the range itself. The range is checked in 64 bits,
  // before the cast could cut the value.
  return value && *value >= 1 && *value <= kMaxSide ? static_cast<int>(*value) : 0;
}

std::optional<CommandLine> readSize(const Given& given, RenderOptions& options) {
  const auto found = given.find("--size");
  if (found == given.end()) return std::nullopt;
  const std::string_view text = found->second;
  const std::size_t cross = text.find('x');
  const int width = side(text.substr(0, cross));
  // Without an 'x', cross + 1 would wrap to 0 and read the whole text again, so "500" would pass
  // as 500x500. "640x480x2" fails because its height text is "480x2".
  const int height = cross == std::string_view::npos ? 0 : side(text.substr(cross + 1));
  if (width == 0 || height == 0) {
    return error("--size wants WIDTHxHEIGHT, each side 1 to " + std::to_string(kMaxSide) + ", not '" +
                 found->second + "'");
  }
  options.width = width;
  options.height = height;
  return std::nullopt;
}

// Needs start and frames already set, since it compares with lastFrame().
std::optional<CommandLine> readReopenFrames(const Given& given, RenderOptions& options) {
  const auto found = given.find("--reopen-at");
  if (found == given.end()) return std::nullopt;
  const std::string& text = found->second;
  std::vector<std::int64_t> frames;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    // At the last piece comma is npos and the length is cut to what remains. An empty piece, as
    // after the comma in "3,", is refused.
    const auto frame = atLeastOne(std::string_view(text).substr(start, comma - start));
    if (!frame) return error("--reopen-at wants frame numbers of at least 1 separated by commas, not '" + text + "'");
    frames.push_back(*frame);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  // unique() drops only equal neighbours, so the sort comes first: "30,10,30" becomes 10, 30.
  std::sort(frames.begin(), frames.end());
  frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
  // The list holds at least one frame here and its last is the largest. With start 101 and 50
  // frames, 150 passes and 151 does not.
  if (frames.back() > options.lastFrame()) {
    return error("--reopen-at " + std::to_string(frames.back()) + " is after the last frame (" +
                 std::to_string(options.lastFrame()) + ")");
  }
  options.reopenAt = std::move(frames);
  return std::nullopt;
}

// For options with values; a flag would come back as an empty string, so flags are looked up with
// count().
std::optional<std::string> valueOf(const Given& given, std::string_view name) {
  const auto found = given.find(name);
  if (found == given.end()) return std::nullopt;
  return found->second;
}

std::optional<CommandLine> readProgress(const Given& given, RenderOptions& options) {
  const bool on = given.count("--progress") != 0;
  const bool off = given.count("--no-progress") != 0;
  if (on && off) return error("--progress and --no-progress contradict each other");
  options.progress = on ? ProgressMode::On : off ? ProgressMode::Off : ProgressMode::Auto;
  return std::nullopt;
}

// --join OUT SEGMENTS..., which draws nothing and so takes none of the
// drawing's options.
std::optional<CommandLine> joinCommand(const std::vector<std::string>& args) {
  const auto isJoin = [](const std::string& arg) { return arg == "--join" || arg.rfind("--join=", 0) == 0; };
  const auto join = std::find_if(args.begin(), args.end(), isJoin);
  if (join == args.end()) return std::nullopt;
  // A later --join is refused even where it could be another option's value.
  if (join != args.begin()) return error("--join comes first: --join OUT SEGMENTS...");
  std::vector<std::string> paths(join + 1, args.end());
  // "--join=out a b" becomes out, a, b, the same list as "--join out a b".
  if (*join != "--join") paths.insert(paths.begin(), join->substr(std::string_view("--join=").size()));
  CommandLine result;
  result.outcome = CommandLine::Outcome::Join;
  if (auto problem = readJoinArguments(paths, result.join)) return error(problem->message);
  return result;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
  // The whole line is searched, so help wins over --version and over any mistake elsewhere.
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") return CommandLine{CommandLine::Outcome::Help, {}, {}};
  }
  for (const std::string& arg : args) {
    if (arg == "--version") return CommandLine{CommandLine::Outcome::Version, {}, {}};
  }
  if (auto join = joinCommand(args)) return *join;
  Given given;
  if (auto failed = collect(args, given)) return *failed;

  CommandLine result;
  RenderOptions& options = result.options;
  options.namesFile = valueOf(given, "--names");
  options.pngDir = valueOf(given, "--png");
  options.sheetFile = valueOf(given, "--sheet");
  options.traceFile = valueOf(given, "--trace");
  options.strict = given.count("--strict") != 0;
  options.replaceFrames = given.count("--replace-frames") != 0;
  // The map is asked because pngEvery is 1 both by default and for "--every 1".
  if (given.count("--every") != 0 && !options.pngDir) return error("--every needs --png");
  if (options.replaceFrames && !options.pngDir) return error("--replace-frames needs --png");
  FrameRange range;
  const FrameRangeArguments rangeGiven{valueOf(given, "--start"), valueOf(given, "--end"), valueOf(given, "--frames")};
  if (auto problem = readFrameRange(rangeGiven, range)) return error(problem->message);
  options.start = range.start;
  options.frames = range.count;
  if (auto failed = readCount(given, "--every", options.pngEvery)) return *failed;
  if (auto failed = readSize(given, options)) return *failed;
  if (auto failed = readReopenFrames(given, options)) return *failed;
  if (auto failed = readProgress(given, options)) return *failed;
  const VideoArguments video{valueOf(given, "--video"), valueOf(given, "--interval"), valueOf(given, "--quality"),
                             valueOf(given, "--fps"), valueOf(given, "--loop"), valueOf(given, "--audio")};
  if (auto problem = readVideoArguments(video, options.video)) return error(problem->message);
  const JobArguments jobs{valueOf(given, "--jobs"), valueOf(given, "--progress-fd"), valueOf(given, "--cores")};
  if (auto problem = readJobArguments(jobs, options.jobs)) return error(problem->message);
  if (options.video) {
    if (auto problem = checkVideoFrameSize(*options.video, options.width, options.height)) return error(problem->message);
    // Start 101 gives 100 frames before the video's first.
    options.video->framesBefore = options.start - 1;
  }
  return result;
}

CommandLine parseCommandLine(int argc, const char* const* argv) {
  std::vector<std::string> args;
  for (int k = 1; k < argc; ++k) args.emplace_back(argv[k]);
  return parseCommandLine(args);
}

bool showsProgress(ProgressMode mode, bool stderrIsTerminal) {
  switch (mode) {
    case ProgressMode::On: return true;
    case ProgressMode::Off: return false;
    // Auto leaves the choice to whether stderr is a terminal.
    case ProgressMode::Auto: break;
  }
  return stderrIsTerminal;
}

}  // namespace credits_render
