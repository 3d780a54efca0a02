// What the program keeps beside a GL context's own objects, made from them
// or for them: the glyphs behind a block of outline lists, a texture's
// image read back, copies of parts of a frame. Each such cache is a
// ContextState, which enters it in one list for as long as it lives, and
// the two moments when what a cache keeps for a context goes stale reach
// every cache from here, so a new cache cannot miss one:
//   - the context is deleted (wglDeleteContext): its objects went with it;
//   - the program is about to make the context's lists and textures anew
//     (the scene's set-up, once an opening): their names come back for
//     other objects.
#pragma once

#include "platform/win/windows_types.h"

namespace platform {

class ContextState {
 public:
  ContextState(const ContextState&) = delete;
  ContextState& operator=(const ContextState&) = delete;

  // Forget what is kept for `context`. With `deleted` its objects are gone
  // and may be neither used nor deleted; without, the context is current
  // and the cache may delete objects of its own that it made there.
  virtual void drop(win::HGLRC context, bool deleted) = 0;

 protected:
  ContextState();
  ~ContextState();
};

// Called once `context` is deleted.
void contextDeleted(win::HGLRC context);

// Called with `context` current, before its lists and textures are made
// anew.
void contextObjectsRemade(win::HGLRC context);

}  // namespace platform
