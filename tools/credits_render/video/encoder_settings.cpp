#include "tools/credits_render/video/encoder_settings.h"

#include <string>

#include "platform/process/core_share.h"

namespace credits_render {
namespace {

// One a core of the run's share, beside the drawing (the rule and its
// measurements: platform/process/core_share.h); a worker of an export
// split between processes has a share of its own.
int encoderThreads(const AVCodecContext& context) {
  const long long pixels = static_cast<long long>(context.width) * context.height;
  return static_cast<int>(platform::encoderThreadsFor(pixels, platform::runCores()));
}

// The frames are sRGB; the YUV ones go through BT.709 at the limited
// range (tools/credits_render/video/encoder_pixels.cpp), and the streams say so,
// so that players convert them back the same way.
void tagYuvColours(AVCodecContext& context) {
  context.color_range = AVCOL_RANGE_MPEG;
  context.colorspace = AVCOL_SPC_BT709;
  context.color_primaries = AVCOL_PRI_BT709;
  context.color_trc = AVCOL_TRC_IEC61966_2_1;
}

void setVp9(int quality, AVCodecContext& context, AVDictionary** options) {
  tagYuvColours(context);
  // Constant quality: with no bit rate, the CRF alone decides.
  context.bit_rate = 0;
  av_dict_set(options, "crf", std::to_string(quality).c_str(), 0);
  // The realtime deadline at its fastest speed keeps the encoder ahead of
  // the drawing; at the same CRF, the good deadline gives the same PSNR
  // in files a quarter smaller but takes twice the drawing's time.
  av_dict_set(options, "deadline", "realtime", 0);
  av_dict_set(options, "cpu-used", "8", 0);
  av_dict_set(options, "row-mt", "1", 0);
  context.thread_count = encoderThreads(context);
}

void setH264(int quality, AVCodecContext& context, AVDictionary** options) {
  tagYuvColours(context);
  av_dict_set(options, "crf", std::to_string(quality).c_str(), 0);
  // At 1920 x 1080 and CRF 15 the faster presets lose quality: against
  // fast (PSNR Y 47.04, U 48.95, V 49.38 dB), faster gives 46.95, 48.06,
  // 48.54 in 77 % of the time, veryfast 46.34, 47.77, 48.22 in 60 %.
  av_dict_set(options, "preset", "fast", 0);
  context.thread_count = static_cast<int>(platform::h264ThreadsFor(platform::runCores()));
}

void setFfv1(AVCodecContext& context, AVDictionary** options) {
  context.colorspace = AVCOL_SPC_RGB;
  context.color_range = AVCOL_RANGE_JPEG;
  context.color_primaries = AVCOL_PRI_BT709;
  context.color_trc = AVCOL_TRC_IEC61966_2_1;
  // Version 3 checks each slice with a CRC, so that an editor sees damage.
  av_dict_set(options, "level", "3", 0);
  av_dict_set(options, "slicecrc", "1", 0);
}

}  // namespace

void applyEncoderSettings(const VideoFormat& format, int quality, AVCodecContext& context, AVDictionary** options) {
  switch (format.kind) {
    case VideoKind::WebM: setVp9(quality, context, options); break;
    case VideoKind::Mp4: setH264(quality, context, options); break;
    case VideoKind::Mkv: setFfv1(context, options); break;
    case VideoKind::Gif: break;  // the palette is its quality (gif_palette.cpp)
  }
}

void applyMuxerSettings(const VideoFormat& format, AVDictionary** options) {
  // The index at the front, so that the video plays while it downloads.
  if (format.kind == VideoKind::Mp4) av_dict_set(options, "movflags", "+faststart", 0);
}

}  // namespace credits_render
