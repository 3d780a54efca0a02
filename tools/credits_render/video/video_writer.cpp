/*
 * Chooses the writer for a run's video by format: GIF gets one of its own, everything else goes
 * through DirectVideoWriter.
 */
#include "tools/credits_render/video/video_writer.h"

#include "tools/credits_render/video/direct_video_writer.h"
#include "tools/credits_render/video/gif_video_writer.h"
#include "tools/credits_render/cli/options.h"
#include "tools/credits_render/cli/video_format.h"

namespace credits_render {

std::unique_ptr<VideoWriter> makeVideoWriter(const RenderOptions& options) {
  // Neither dereference is checked: the options must already hold a video file name for which
  // videoFormatFor finds a format.
  const VideoFormat& format = *videoFormatFor(*options.videoFile);
  const QSize size(options.width, options.height);
  if (format.kind == VideoKind::Gif) {
    return std::make_unique<GifVideoWriter>(*options.videoFile, format, size, options.intervalMs, options.videoQuality);
  }
  return std::make_unique<DirectVideoWriter>(*options.videoFile, format, size, options.intervalMs,
                                             options.videoQuality);
}

}  // namespace credits_render
