/*
 * Collects the files in a folder that have a frame image's form but that FrameNames does not
 * accept as this run's, then either reports or unlinks them. The list is complete and sorted
 * before either happens, so the file named in the message does not depend on directory order.
 */
#include "tools/credits_render/output/frame_folder.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace credits_render {
namespace {

// The names in the folder that have a frame's form but are no frame of
// this run, in name order.
std::vector<std::string> otherFrames(const FrameNames& names) {
  std::vector<std::string> found;
  DIR* folder = opendir(names.dir().c_str());
  // A folder that cannot be opened counts as holding none.
  if (folder == nullptr) return found;
  while (const dirent* entry = readdir(folder)) {
    const std::string_view name = entry->d_name;
    // With --every 2, frame-000002.png is listed: the form fits, but (2 - 1) % 2 is 1.
    if (FrameNames::looksLikeAFrame(name) && !names.frameNamed(name)) found.emplace_back(name);
  }
  closedir(folder);
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace

std::optional<Problem> clearOtherFrames(const FrameNames& names, bool remove) {
  const std::vector<std::string> others = otherFrames(names);
  if (others.empty()) return std::nullopt;
  if (!remove) {
    const std::string count = std::to_string(others.size());
    return usageProblem("--png " + names.dir() + " holds " + count + (others.size() == 1 ? " frame image" : " frame images") +
                        " that this run would not write over, the first " + others.front() +
                        "; --replace-frames removes them first");
  }
  for (const std::string& name : others) {
    const std::string path = names.dir() + "/" + name;
    // Stops at the first failure; files earlier in name order are already gone.
    if (unlink(path.c_str()) != 0) return failure("cannot remove frame image " + path + ": " + std::strerror(errno));
  }
  return std::nullopt;
}

}  // namespace credits_render
