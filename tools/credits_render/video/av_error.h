// FFmpeg's error codes as the words a message shows.
#pragma once

#include <string>

namespace credits_render {

// "No space left on device" for AVERROR(ENOSPC), and so on.
std::string avErrorText(int error);

}  // namespace credits_render
