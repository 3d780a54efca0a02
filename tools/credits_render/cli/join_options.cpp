/*
 * Checks the arguments of a join and fills in its options. The first path is the output: its
 * extension picks the format, which settles the kind that each later path must have. The options
 * are written only once every path has passed, so a refused command line leaves them as they were.
 */
#include "tools/credits_render/cli/join_options.h"

namespace credits_render {

const VideoFormat& segmentFormatFor(const VideoFormat& out) {
  // Only the extension of this name counts. It must stay among the known ones, because the
  // lookup's result is dereferenced without a test.
  if (out.kind == VideoKind::Gif) return *videoFormatFor("segment.mkv");
  return out;
}

std::optional<Problem> readJoinArguments(const std::vector<std::string>& args, JoinOptions& join) {
  for (const std::string& arg : args) {
    if (arg.rfind("--", 0) == 0) {
      return usageProblem("--join takes only paths after it, not '" + arg + "' (a path that begins with -- can " +
                          "be written ./" + arg + ")");
    }
  }
  if (args.size() < 2) return usageProblem("--join wants the output and at least one segment: --join OUT SEGMENTS...");
  const VideoFormat* format = videoFormatFor(args[0]);
  if (format == nullptr) {
    return usageProblem("--join " + args[0] + ": unknown extension; known are " + knownVideoExtensions());
  }
  const VideoFormat& wanted = segmentFormatFor(*format);
  for (std::size_t k = 1; k < args.size(); ++k) {
    const VideoFormat* segment = videoFormatFor(args[k]);
    // The comparison is by kind, not by the text of the extension.
    if (segment == nullptr || segment->kind != wanted.kind) {
      return usageProblem("--join " + args[0] + ": the segment " + args[k] + " is not a " +
                          std::string(wanted.extension) + " file" +
                          (format->kind == VideoKind::Gif ? " (a GIF is joined from lossless .mkv segments)" : ""));
    }
  }
  join.out = args[0];
  join.format = *format;
  join.segments.assign(args.begin() + 1, args.end());
  join.quality = format->quality.byDefault;
  return std::nullopt;
}

}  // namespace credits_render
