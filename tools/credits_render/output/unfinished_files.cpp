/*
 * Keeps one process-wide list of files and folders behind a mutex, shared by the threads that add
 * entries and the one that clears them all. Deleting is done with the lock held, so an add or
 * forget from another thread waits until it is over.
 */
#include "tools/credits_render/output/unfinished_files.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <vector>

namespace credits_render::unfinished_files {
namespace {

struct List {
  std::mutex mutex;
  std::vector<std::string> paths;
  std::vector<std::string> folders;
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
  // The caller need not say which kind the path is. One entry per list goes, so a path added twice
  // stays listed once; an unlisted path changes nothing.
  for (std::vector<std::string>* kept : {&files.paths, &files.folders}) {
    const auto found = std::find(kept->begin(), kept->end(), path);
    if (found != kept->end()) kept->erase(found);
  }
}

void addFolder(const std::string& path) {
  List& files = list();
  const std::lock_guard lock(files.mutex);
  files.folders.push_back(path);
}

void removeFolder(const std::string& path) {
  List& files = list();
  const std::lock_guard lock(files.mutex);
  std::error_code ignored;
  // A failure is not reported, and the entry is dropped all the same.
  std::filesystem::remove_all(path, ignored);
  const auto found = std::find(files.folders.begin(), files.folders.end(), path);
  if (found != files.folders.end()) files.folders.erase(found);
}

void removeAll() {
  List& files = list();
  const std::lock_guard lock(files.mutex);
  for (const std::string& path : files.paths) unlink(path.c_str());
  files.paths.clear();
  std::error_code ignored;
  for (const std::string& folder : files.folders) std::filesystem::remove_all(folder, ignored);
  files.folders.clear();
}

}  // namespace credits_render::unfinished_files
