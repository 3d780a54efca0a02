/*
 * Compares two video streams property by property and words the first mismatch for an error
 * message. A table pairs a label with a function that turns the property into text, and that same
 * text serves both for the comparison and for the message. The codec's private headers are
 * compared last, byte for byte, because they have no readable form to show.
 */
#include "tools/credits_render/video/segment_compatibility.h"

#include <cstring>
#include <functional>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
}

namespace credits_render {
namespace {

std::string sizeText(const AVCodecParameters& p) { return std::to_string(p.width) + "x" + std::to_string(p.height); }

// The fraction is not reduced, so 1/50 and 2/100 count as different.
std::string rationalText(AVRational r) { return std::to_string(r.num) + "/" + std::to_string(r.den); }

std::string pixelFormatText(const AVCodecParameters& p) {
  const char* name = av_get_pix_fmt_name(static_cast<AVPixelFormat>(p.format));
  return name != nullptr ? name : "unknown";
}

// The sizes are compared first, so memcmp never reads past the shorter block; with no extradata
// the pointers may be null and are left alone.
bool sameExtradata(const AVCodecParameters& a, const AVCodecParameters& b) {
  return a.extradata_size == b.extradata_size &&
         (a.extradata_size == 0 || std::memcmp(a.extradata, b.extradata, a.extradata_size) == 0);
}

// One property both streams must share, and how a message shows it.
struct Property {
  const char* what;
  // Values that give the same text count as equal, so an entry must show differently whatever it
  // is meant to tell apart.
  std::function<std::string(const AVStream&)> shown;
};

std::string number(long long value) { return std::to_string(value); }

// FFmpeg's name for a colour property, or its number.
std::string named(const char* name, int value) { return name != nullptr ? name : number(value); }

// The order decides which mismatch is reported: streams that differ in both codec and size are
// described by their codec alone. An entry added here is compared and worded without further code.
const Property kProperties[] = {
    {"codec", [](const AVStream& s) { return codecName(s.codecpar->codec_id); }},
    {"size", [](const AVStream& s) { return sizeText(*s.codecpar); }},
    {"pixel format", [](const AVStream& s) { return pixelFormatText(*s.codecpar); }},
    {"profile", [](const AVStream& s) { return number(s.codecpar->profile); }},
    {"level", [](const AVStream& s) { return number(s.codecpar->level); }},
    {"bits a sample", [](const AVStream& s) { return number(s.codecpar->bits_per_raw_sample); }},
    {"frames of reordering", [](const AVStream& s) { return number(s.codecpar->video_delay); }},
    {"pixel aspect ratio", [](const AVStream& s) { return rationalText(s.codecpar->sample_aspect_ratio); }},
    {"field order", [](const AVStream& s) { return number(s.codecpar->field_order); }},
    {"colour range",
     [](const AVStream& s) { return named(av_color_range_name(s.codecpar->color_range), s.codecpar->color_range); }},
    {"colour matrix",
     [](const AVStream& s) { return named(av_color_space_name(s.codecpar->color_space), s.codecpar->color_space); }},
    {"colour primaries",
     [](const AVStream& s) {
       return named(av_color_primaries_name(s.codecpar->color_primaries), s.codecpar->color_primaries);
     }},
    {"transfer characteristics",
     [](const AVStream& s) { return named(av_color_transfer_name(s.codecpar->color_trc), s.codecpar->color_trc); }},
    {"chroma location",
     [](const AVStream& s) {
       return named(av_chroma_location_name(s.codecpar->chroma_location), s.codecpar->chroma_location);
     }},
    {"time base", [](const AVStream& s) { return rationalText(s.time_base); }},
};

}  // namespace

// Takes a plain int, so the header needs no FFmpeg include. An id without a descriptor gets a
// phrase that still reads well in a sentence.
std::string codecName(int codecId) {
  const AVCodecDescriptor* codec = avcodec_descriptor_get(static_cast<AVCodecID>(codecId));
  if (codec == nullptr) return "an unknown codec";
  return codec->name;
}

// The message speaks of `other`, with `first` as the model. For h264 streams of 466x292 (first)
// and 640x360 (other), the codec texts match, the size texts do not, and the search stops there,
// so the later properties go unmentioned.
std::optional<std::string> firstDifference(const AVStream& first, const AVStream& other,
                                           const std::string& firstName) {
  for (const Property& property : kProperties) {
    const std::string mine = property.shown(other);
    const std::string wanted = property.shown(first);
    if (mine != wanted) {
      return std::string("its ") + property.what + " is " + mine + ", not " + wanted + " as in " + firstName;
    }
  }
  // The stream's headers, which the decoder reads once for the whole
  // stream: a segment encoded with other settings (an H.264 segment of
  // another --quality has another PPS) has others.
  if (!sameExtradata(*first.codecpar, *other.codecpar)) {
    return "its stream headers (extradata) are not those of " + firstName;
  }
  return std::nullopt;
}

}  // namespace credits_render
