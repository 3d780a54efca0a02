// The frame trace's text: a CSV header, and one row per frame with the
// scene's moving values as they stand when the frame begins, each number
// in the shortest text that reads back as the same value in its own width.
#pragma once

#include <cstdint>
#include <string>

#include "scene/dynamic_number.h"
#include "scene/frame_state.h"

namespace credits_render {

// The header line, without its line feed.
const std::string& traceHeader();
// One row, without its line feed: dynamic numbers as TYPE:VALUE, every
// other value in the shortest text that reads back exactly in its width.
std::string traceRow(std::int64_t frame, const FrameState& state);

std::string shortest(float value);
std::string shortest(double value);
// An integer in decimal, as itself.
std::string decimal(std::int64_t value);
// TYPE:VALUE with TYPE one of empty, i16, i32, f64; empty is "empty:0".
std::string typedNumber(const DynamicNumber& value);

}  // namespace credits_render
