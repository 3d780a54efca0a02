// What the texts' fast paths keep beside a GL context's lists and
// textures, keyed by the context and the object's name, and dropped with
// the context's other state (platform/win/context_state.h).
#pragma once

#include <GL/gl.h>

#include <map>
#include <utility>

#include "platform/win/context_state.h"
#include "platform/win/windows_types.h"

namespace platform {

template <typename Value>
class ContextKeyed final : public ContextState {
 public:
  using Key = std::pair<win::HGLRC, GLuint>;

  ContextKeyed() = default;
  ~ContextKeyed() = default;

  std::map<Key, Value> kept;

  void drop(win::HGLRC context, bool /*deleted*/) override {
    kept.erase(kept.lower_bound({context, 0}), kept.upper_bound({context, ~GLuint{0}}));
  }
};

}  // namespace platform
