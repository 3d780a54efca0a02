// Writing bytes to a file descriptor until all of them are written: a
// write the system takes only in part, or that a signal interrupts, goes
// on where it stopped.
#pragma once

#include <cstddef>
#include <string_view>

namespace credits_render {

// 0 when every byte was written; else the errno of the write that failed.
int writeWhole(int fd, std::string_view bytes);

}  // namespace credits_render
