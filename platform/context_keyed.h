// What is kept beside a GL context's own objects (its lists, its
// textures), keyed by the context and the object's name, so that it can
// go with the context.
#pragma once

#include <GL/gl.h>

#include <map>
#include <utility>

#include "platform/windows_types.h"

namespace platform {

template <typename Value>
using ContextKeyed = std::map<std::pair<win::HGLRC, GLuint>, Value>;

// Everything kept for `context`.
template <typename Value>
void eraseContext(ContextKeyed<Value>& kept, win::HGLRC context) {
  kept.erase(kept.lower_bound({context, 0}), kept.upper_bound({context, ~GLuint{0}}));
}

}  // namespace platform
