// A context of its own made current with an error pending, so that the
// next opening's check of the error state finds something other than a
// clean start.
#pragma once

#include "platform/win/offscreen_target.h"

class PendingGlError {
 public:
  PendingGlError();
  ~PendingGlError();
  PendingGlError(const PendingGlError&) = delete;
  PendingGlError& operator=(const PendingGlError&) = delete;

 private:
  win::OffscreenTarget target_;
  win::HGLRC context_ = 0;
};
