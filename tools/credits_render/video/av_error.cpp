/*
 * Turns FFmpeg error codes into message text.
 */
#include "tools/credits_render/video/av_error.h"

extern "C" {
#include <libavutil/error.h>
}

namespace credits_render {

std::string avErrorText(int error) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  // Even an unknown code leaves a generic message here.
  av_strerror(error, text, sizeof text);
  return text;
}

}  // namespace credits_render
