#include "tools/credits_render/video/ffmpeg_version.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
}

namespace credits_render {
namespace {

// A library's version number as FFmpeg packs it: major, minor, micro.
std::string versionOf(const char* library, unsigned packed) {
  return std::string(library) + " " + std::to_string(AV_VERSION_MAJOR(packed)) + "." +
         std::to_string(AV_VERSION_MINOR(packed)) + "." + std::to_string(AV_VERSION_MICRO(packed));
}

}  // namespace

std::string ffmpegVersionLine() {
  return std::string("FFmpeg: ") + av_version_info() + " (" + versionOf("libavformat", avformat_version()) + ", " +
         versionOf("libavcodec", avcodec_version()) + ")";
}

}  // namespace credits_render
