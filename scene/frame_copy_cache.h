// What the frame's two kept copies share, the header's (header_cache.h)
// and the backdrop's with its overlay (background_cache.h): the context
// their objects live in, whether that context can serve them at all,
// whether they are off, and whether the last frame took its part from one.
//
// Both are state kept beside a context (platform/win/context_state.h):
// when the scene's set-up makes the lists and textures anew, a copy no
// longer holds what they draw; when the context is deleted, the copies'
// objects went with it.
#pragma once

#include "platform/win/context_state.h"
#include "platform/win/windows_types.h"

class FrameCopyCache : public platform::ContextState {
 public:
  // Whether the last frame's part was copied back rather than drawn.
  bool lastCopiedBack() const { return lastCopiedBack_; }
  // Every frame draws its part from now on (the tests' reference).
  void drawEveryFrame() { off_ = true; }

  void drop(win::HGLRC context, bool deleted) final;

 protected:
  FrameCopyCache() = default;
  ~FrameCopyCache() = default;

  // Whether a copy may serve at all: not off, not found unusable.
  bool mayServe() const { return !off_ && !unusable_; }
  // This context's surface cannot be copied exactly; it draws every frame.
  void markUnusable() { unusable_ = true; }
  void setLastCopiedBack(bool copied) { lastCopiedBack_ = copied; }

 private:
  // The copies no longer show what the lists draw; their context is
  // current, and objects meant to last may stay.
  virtual void discardCopies() = 0;
  // The copies' objects are gone with their context, or stay behind in
  // one that is not current: only their names are forgotten.
  virtual void forgetObjects() = 0;

  win::HGLRC context_ = 0;  // where the copies' objects live
  bool unusable_ = false;
  bool off_ = false;
  bool lastCopiedBack_ = false;
};
