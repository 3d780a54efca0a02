// For --version: the FFmpeg libraries the videos are written with, as
// loaded in this process.
#pragma once

#include <string>

namespace credits_render {

// "FFmpeg: 5.1.6-0+deb12u1 (libavformat 59.27.100, libavcodec 59.37.100)"
std::string ffmpegVersionLine();

}  // namespace credits_render
