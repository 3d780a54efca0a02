/*
 * Finds paths of one run that would overwrite or block one another, and words the usage problem.
 * pathsOf lists the paths with their identities, and three checks go over that list: two names for
 * one file, a path that needs an output file as its folder, and a numbered frame landing on
 * another path. A join goes through the first two only, as it writes no frames. The checks compare
 * file identities rather than spellings, and the first clash found is the one returned.
 */
#include "tools/credits_render/run/path_clashes.h"

#include <QFile>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "platform/files/data_folder.h"
#include "scene/texture_files.h"
#include "tools/credits_render/cli/names_file.h"
#include "tools/credits_render/output/frame_names.h"
#include "tools/credits_render/run/file_identity.h"

namespace credits_render {
namespace {

// A path of the run and how a message names it.
struct RunPath {
  std::string what;  // "--trace", "the image"
  std::string path;
  bool input = false;
  // Worked out from path unless the initializer gives another identity, so path has to be declared
  // before it.
  FileIdentity identity = identityOf(path);

  std::string shown() const { return what + " " + path; }
};

// The inputs first, then the outputs in the order they open.
std::vector<RunPath> pathsOf(const RenderOptions& options, const std::vector<std::string>& images) {
  std::vector<RunPath> paths;
  if (options.namesFile) {
    // "-" is the standard input, not a file of that name.
    const std::string& names = *options.namesFile;
    // The message shows the name as it was given, while the comparison uses the standard input's
    // own path.
    paths.push_back({"--names", names, true, identityOf(readsStandardInput(names) ? kStandardInputPath : names)});
  }
  for (const std::string& image : images) paths.push_back({"the image", image, true});
  if (options.video && options.video->audioFile) paths.push_back({"--audio", *options.video->audioFile, true});
  if (options.traceFile) paths.push_back({"--trace", *options.traceFile});
  if (options.pngDir) paths.push_back({"--png", *options.pngDir});
  if (options.sheetFile) paths.push_back({"--sheet", *options.sheetFile});
  if (options.video) paths.push_back({"--video", options.video->file});
  return paths;
}

Problem clash(const RunPath& output, const RunPath& other) {
  if (other.input) return usageProblem(output.shown() + " is the same file as " + other.shown() + ", which the run reads");
  return usageProblem(output.shown() + " is the same file as " + other.shown() + ": each output needs a file of its own");
}

std::optional<Problem> outputOverAnother(const std::vector<RunPath>& paths) {
  for (std::size_t k = 0; k < paths.size(); ++k) {
    const RunPath& output = paths[k];
    // Inputs may repeat, as reading a file twice does no harm. Outputs to a character device may
    // share it, so --trace and --video can both go to /dev/null.
    if (output.input || output.identity.characterDevice) continue;
    // Looking only at earlier entries meets each pair once. It relies on the inputs standing
    // before the outputs in the list, as an input placed after an output would never be compared
    // with it.
    for (std::size_t earlier = 0; earlier < k; ++earlier) {
      if (sameFile(output.identity, paths[earlier].identity)) return clash(output, paths[earlier]);
    }
  }
  return std::nullopt;
}

// Whether `path` lies inside the file `file` names, as if it were a folder.
bool inside(const std::string& path, const FileIdentity& file) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error).lexically_normal();
  // The walk starts at the parent, so a path is not inside itself, and stops at the root, which
  // has no relative part. For /a/b/c it tries /a/b and then /a.
  for (std::filesystem::path up = absolute.parent_path(); up.has_relative_path(); up = up.parent_path()) {
    if (sameFile(identityOf(up.string()), file)) return true;
  }
  return false;
}

// An output file (--trace, --sheet, --video) that another path of the run
// would need as its folder.
std::optional<Problem> pathInsideAnOutput(const std::vector<RunPath>& paths) {
  for (const RunPath& file : paths) {
    // --png is left out because it names a folder, in which other files may well lie.
    if (file.input || file.what == "--png" || file.identity.characterDevice) continue;
    for (const RunPath& other : paths) {
      // With --trace out and --png out/frames, the trace would be a file where the frames need a
      // folder.
      if (&other != &file && inside(other.path, file.identity)) {
        return usageProblem(other.shown() + " is inside " + file.shown() + ", which is written as a file");
      }
    }
  }
  return std::nullopt;
}

// The frame of --png that would be written over `path`, if any.
std::optional<std::int64_t> frameOver(const std::string& path, const FrameNames& frames) {
  const std::filesystem::path place(path);
  // A bare name such as names.txt has an empty parent path, so the current folder is written as
  // "." to be looked up.
  const std::string folder = place.has_parent_path() ? place.parent_path().string() : ".";
  // A frame can only land on the path if both are in the same folder, however each folder is
  // spelled; only then is the file name compared with the frames' names.
  if (!sameFile(identityOf(folder), identityOf(frames.dir()))) return std::nullopt;
  return frames.frameNamed(place.filename().string());
}

std::optional<Problem> frameOverAnother(const RenderOptions& options, const std::vector<RunPath>& paths) {
  if (!options.pngDir) return std::nullopt;
  // Built from the same step and range that OutputList gives PngFrames, so that only frames this
  // run writes count as clashes.
  const FrameNames frames(*options.pngDir, options.pngEvery, options.start, options.lastFrame());
  for (const RunPath& other : paths) {
    if (other.what == "--png") continue;
    if (const auto frame = frameOver(other.path, frames)) {
      return usageProblem("--png " + *options.pngDir + " would write frame " + std::to_string(*frame) + " over " +
                          other.shown() + (other.input ? ", which the run reads" : ""));
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> imagesTheRunReads() {
  std::vector<std::string> images;
  for (const char* image : kTextureFiles) {
    // encodeName gives the name in the bytes the file system uses, the form in which identityOf
    // passes it to stat.
    images.push_back(QFile::encodeName(win::dataFilePath(QString::fromLatin1(image))).toStdString());
  }
  return images;
}

std::optional<Problem> findPathClash(const RenderOptions& options, const std::vector<std::string>& images) {
  const std::vector<RunPath> paths = pathsOf(options, images);
  // The same-file check runs first, as the next one starts at a path's parent and would miss two
  // equal paths.
  if (auto problem = outputOverAnother(paths)) return problem;
  if (auto problem = pathInsideAnOutput(paths)) return problem;
  return frameOverAnother(options, paths);
}

std::optional<Problem> findJoinClash(const JoinOptions& join) {
  std::vector<RunPath> paths;
  for (const std::string& segment : join.segments) paths.push_back({"the segment to join", segment, true});
  // The output has to come last, since outputOverAnother compares it only with the entries before
  // it.
  paths.push_back({"--join", join.out});
  if (auto problem = outputOverAnother(paths)) return problem;
  return pathInsideAnOutput(paths);
}

}  // namespace credits_render
