#include "tools/credits_render/output/unfinished_files.h"

#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace credits_render::unfinished_files {
namespace {

struct List {
  std::mutex mutex;
  std::vector<std::string> paths;
};

// Never destroyed: a signal may come while the program exits.
List& list() {
  static List* const files = new List;
  return *files;
}

}  // namespace

void add(const std::string& path) {
  List& files = list();
  const std::lock_guard lock(files.mutex);
  files.paths.push_back(path);
}

void forget(const std::string& path) {
  List& files = list();
  const std::lock_guard lock(files.mutex);
  const auto found = std::find(files.paths.begin(), files.paths.end(), path);
  if (found != files.paths.end()) files.paths.erase(found);
}

void removeAll() {
  List& files = list();
  const std::lock_guard lock(files.mutex);
  for (const std::string& path : files.paths) unlink(path.c_str());
  files.paths.clear();
}

}  // namespace credits_render::unfinished_files
