#include "platform/win/context_state.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace platform {

namespace {

// The caches alive now. Made on the first cache's construction, so it
// outlives every cache, static ones included.
struct Caches {
  std::mutex mutex;
  std::vector<ContextState*> list;
};

Caches& caches() {
  static Caches all;
  return all;
}

void dropEverywhere(win::HGLRC context, bool deleted) {
  std::vector<ContextState*> list;
  {
    const std::lock_guard<std::mutex> lock(caches().mutex);
    list = caches().list;
  }
  for (ContextState* cache : list) cache->drop(context, deleted);
}

}  // namespace

ContextState::ContextState() {
  const std::lock_guard<std::mutex> lock(caches().mutex);
  caches().list.push_back(this);
}

ContextState::~ContextState() {
  const std::lock_guard<std::mutex> lock(caches().mutex);
  std::vector<ContextState*>& list = caches().list;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void contextDeleted(win::HGLRC context) { dropEverywhere(context, true); }

void contextObjectsRemade(win::HGLRC context) { dropEverywhere(context, false); }

}  // namespace platform
