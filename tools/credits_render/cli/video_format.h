// The video formats credits-render writes, chosen by the file's extension:
// the container, the encoder, the pixel format and what --quality means
// for each. No FFmpeg types here, so the command line can be parsed and
// tested without the libraries.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace credits_render {

enum class VideoKind { WebM, Mp4, Mkv, Gif };

// The range of --quality for one format and its default. A format whose
// quality cannot be chosen (lossless FFV1) has none.
struct QualityScale {
  bool choosable = false;
  int lowest = 0;
  int highest = 0;
  int byDefault = 0;
};

struct VideoFormat {
  VideoKind kind;
  std::string_view extension;    // with its dot, lower case
  std::string_view muxer;        // libavformat's name of the container
  std::string_view encoder;      // libavcodec's name of the encoder
  std::string_view pixelFormat;  // libavutil's name of what is encoded
  // 4:2:0 chroma covers two by two pixels, so both sides must be even:
  // an odd side gets one more column or row, a copy of the last.
  bool evenSides;
  QualityScale quality;
};

// The format for a file name by its extension, any case; nullptr when
// none is known.
const VideoFormat* videoFormatFor(std::string_view path);

// ".webm, .mp4, .mkv, .gif", for the message that names them.
std::string knownVideoExtensions();

// The side a frame of `side` pixels is encoded at in this format.
inline int encodedSide(const VideoFormat& format, int side) { return format.evenSides ? side + side % 2 : side; }

// Why a frame of width x height (as drawn) is larger than the format's
// standard allows at its highest level, naming the limit; nothing when it
// fits. Checked before any frame is drawn.
std::optional<std::string> frameTooLarge(const VideoFormat& format, int width, int height);

}  // namespace credits_render
