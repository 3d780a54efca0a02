// Numbers as the trace writes them: the shortest text that reads back as
// the same value in the value's own width.
#pragma once

#include <cstdint>
#include <string>

#include "scene/dynamic_number.h"

namespace credits_render {

std::string shortest(float value);
std::string shortest(double value);
// An integer in decimal, as itself.
std::string decimal(std::int64_t value);

// TYPE:VALUE with TYPE one of empty, i16, i32, f64; empty is "empty:0".
std::string typedNumber(const DynamicNumber& value);

}  // namespace credits_render
