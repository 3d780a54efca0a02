/*
 * Scales the samples of an audio frame in place by a linear gain that depends on each sample's
 * position in the track. The range comes from fadeOutEndingAt or noFadeOut; applyFadeOut picks the
 * sample type, and scaleSamples asks gainAt once for each position and applies the answer to all
 * channels.
 */
#include "tools/credits_render/video/audio_fade.h"

#include <algorithm>
#include <limits>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/samplefmt.h>
}

namespace credits_render {
namespace {

template <typename Sample>
void scaleSamples(AVFrame& frame, bool planar, std::int64_t first, const FadeOut& fade) {
  const int channels = frame.ch_layout.nb_channels;
  for (int k = 0; k < frame.nb_samples; ++k) {
    const double gain = fade.gainAt(first + k);
    if (gain == 1.0) continue;
    for (int channel = 0; channel < channels; ++channel) {
      // Planar frames hold a plane for each channel; packed ones interleave them in plane 0, so in
      // stereo, sample 3 of channel 1 is at 3 * 2 + 1 = 7.
      Sample* samples = reinterpret_cast<Sample*>(frame.extended_data[planar ? channel : 0]);
      Sample& sample = planar ? samples[k] : samples[k * channels + channel];
      // Towards zero: a faded sample is never louder than the original.
      sample = static_cast<Sample>(sample * gain);
    }
  }
}

}  // namespace

double FadeOut::gainAt(std::int64_t sample) const {
  if (sample < start) return 1.0;
  if (sample >= end) return 0.0;
  // From 24000 to 48000, sample 36000 gets 0.5. An empty range is answered above, so the divisor
  // is not zero.
  return static_cast<double>(end - sample) / static_cast<double>(end - start);
}

FadeOut noFadeOut() {
  constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
  return {kNever, kNever};
}

std::int64_t longestFadeOut(int sampleRate) {
  return static_cast<std::int64_t>(sampleRate) * kFadeOutMilliseconds / 1000;
}

FadeOut fadeOutEndingAt(std::int64_t end, int sampleRate) {
  // At 48 kHz the longest fade is 24000 samples; an end at 10000 gives 0 to 10000, not a negative
  // start.
  return {end - std::min(end, longestFadeOut(sampleRate)), end};
}

void applyFadeOut(AVFrame& frame, std::int64_t first, const FadeOut& fade) {
  if (first + frame.nb_samples <= fade.start) return;
  const auto format = static_cast<AVSampleFormat>(frame.format);
  const bool planar = av_sample_fmt_is_planar(format) != 0;
  switch (av_get_packed_sample_fmt(format)) {
    case AV_SAMPLE_FMT_S16: scaleSamples<std::int16_t>(frame, planar, first, fade); break;
    case AV_SAMPLE_FMT_S32: scaleSamples<std::int32_t>(frame, planar, first, fade); break;
    case AV_SAMPLE_FMT_FLT: scaleSamples<float>(frame, planar, first, fade); break;
    case AV_SAMPLE_FMT_DBL: scaleSamples<double>(frame, planar, first, fade); break;
    default: break;  // the encoders' formats are those above (audio_settings.cpp)
  }
}

}  // namespace credits_render
