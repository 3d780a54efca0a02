// credits-render's command line: the input, split at its zero bytes, is
// the list of arguments.
//
// The properties: --help or -h anywhere asks for the help; anything else
// either renders with options that are all in range, or is a usage error
// with a message, which, as it is printed, is valid UTF-8 with no control
// character.
#include <QByteArrayView>
#include <QString>
#include <algorithm>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "platform/win/printable_text.h"
#include "tools/credits_render/cli/options.h"

namespace {

using credits_render::CommandLine;

std::vector<std::string> argumentsOf(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args;
  if (size > 0) args.emplace_back();
  for (std::size_t k = 0; k < size; ++k) {
    if (data[k] == 0) args.emplace_back();
    else args.back().push_back(static_cast<char>(data[k]));
  }
  return args;
}

void requireInRange(const credits_render::RenderOptions& options) {
  FUZZ_REQUIRE(options.frames >= 1 && options.pngEvery >= 1);
  FUZZ_REQUIRE(options.start >= 1 && options.start <= credits_render::kFirstFrameLimit && options.lastFrame() >= options.start);
  FUZZ_REQUIRE(options.width >= 1 && options.width <= credits_render::kMaxSide);
  FUZZ_REQUIRE(options.height >= 1 && options.height <= credits_render::kMaxSide);
  const std::vector<std::int64_t>& reopen = options.reopenAt;
  FUZZ_REQUIRE(std::adjacent_find(reopen.begin(), reopen.end(), std::greater_equal<>()) == reopen.end());
  FUZZ_REQUIRE(reopen.empty() || (reopen.front() >= 1 && reopen.back() <= options.lastFrame()));
  for (const auto* value : {&options.namesFile, &options.pngDir, &options.sheetFile, &options.traceFile})
    FUZZ_REQUIRE(!*value || !(*value)->empty());
}

// Neither a C0 control nor DEL nor a C1 control (U+0080 to U+009F).
void requirePrintable(const std::string& message) {
  const std::string printed = platform::printableText(message);
  FUZZ_REQUIRE(QByteArrayView(printed).isValidUtf8());
  for (const QChar c : QString::fromUtf8(printed)) {
    FUZZ_REQUIRE(c.unicode() >= 0x20 && (c.unicode() < 0x7F || c.unicode() > 0x9F));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> args = argumentsOf(data, size);
  const CommandLine line = credits_render::parseCommandLine(args);
  const bool help = std::any_of(args.begin(), args.end(), [](const std::string& a) { return a == "--help" || a == "-h"; });
  FUZZ_REQUIRE(help == (line.outcome == CommandLine::Outcome::Help));
  const bool version = std::find(args.begin(), args.end(), "--version") != args.end();
  FUZZ_REQUIRE((version && !help) == (line.outcome == CommandLine::Outcome::Version));
  if (line.outcome == CommandLine::Outcome::Render) requireInRange(line.options);
  if (line.outcome == CommandLine::Outcome::Error) {
    FUZZ_REQUIRE(line.problem.exitCode == credits_render::kExitUsage);
    FUZZ_REQUIRE(!line.problem.message.empty());
    requirePrintable(line.problem.message);
  }
  return 0;
}
