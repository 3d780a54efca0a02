// FFmpeg's error codes as the words a message gives.
#pragma once

#include <string>

extern "C" {
#include <libavutil/error.h>
}

namespace credits_render {

// "No such file or directory" for AVERROR(ENOENT), and so on.
inline std::string avErrorText(int error) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(error, text, sizeof text);
  return text;
}

}  // namespace credits_render
