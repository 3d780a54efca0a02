// --video, --fps or --interval, --quality, --loop and --audio: checked
// against each other and against the format the file's extension
// chooses, which is found here once and carried with them.
#pragma once

#include <optional>
#include <string>

#include "scene/timer_interval.h"
#include "tools/credits_render/cli/frame_rate.h"
#include "tools/credits_render/cli/gif_playback.h"
#include "tools/credits_render/cli/problem.h"
#include "tools/credits_render/cli/video_format.h"

namespace credits_render {

// The video a run writes.
struct VideoOptions {
  std::string file;
  VideoFormat format;                           // chosen by the file's extension
  FrameRate rate = frameRateOfInterval(timer_interval::kDefaultMs);  // each frame lasts 1/rate
  int quality = 0;                              // on the format's own scale; its default unless given
  int loop = kGifLoopForEver;                   // a GIF's; see gif_playback.h
  std::optional<std::string> audioFile;         // --audio: the sound track's source
  std::int64_t framesBefore = 0;                // a range's (--start): its sound starts after them
};

// The options as written, each absent when not given.
struct VideoArguments {
  std::optional<std::string> file;
  std::optional<std::string> interval;
  std::optional<std::string> quality;
  std::optional<std::string> fps;
  std::optional<std::string> loop;
  std::optional<std::string> audio;
};

// Sets `video` when a file is given; a usage problem when the arguments
// cannot be carried out as written.
std::optional<Problem> readVideoArguments(const VideoArguments& given, std::optional<VideoOptions>& video);

// A usage problem when frames of width x height are larger than the
// video's format takes (video_format.h), before any frame is drawn.
std::optional<Problem> checkVideoFrameSize(const VideoOptions& video, int width, int height);

}  // namespace credits_render
