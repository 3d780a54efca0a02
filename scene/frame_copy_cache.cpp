#include "scene/frame_copy_cache.h"

void FrameCopyCache::drop(win::HGLRC context, bool deleted) {
  if (deleted) {
    if (context != context_) return;
    forgetObjects();
    context_ = 0;
    unusable_ = false;
    return;
  }
  // Set-up in a context: the copies from now on live there.
  if (context == context_) {
    discardCopies();
    return;
  }
  forgetObjects();
  context_ = context;
  unusable_ = false;
}
