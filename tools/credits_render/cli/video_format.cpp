#include "tools/credits_render/cli/video_format.h"

#include <algorithm>
#include <cctype>

namespace credits_render {
namespace {

// The default CRFs are the highest (smallest files) at which frames 150
// and 300 of the credits, the hardest, still decode at a PSNR of about
// 39 dB against the drawn frames in the same pixel format: 38 dB with a
// margin (tests/render/video_export_test.cpp checks it). The thin glyph
// edges and the moving backdrop need low ones: at CRF 20 H.264 reaches
// only 35 dB. A GIF's quality is the size of its one palette.
constexpr VideoFormat kFormats[] = {
    {VideoKind::WebM, ".webm", "webm", "libvpx-vp9", "yuv420p", true, {true, 0, 63, 22}},
    {VideoKind::Mp4, ".mp4", "mp4", "libx264", "yuv420p", true, {true, 0, 51, 15}},
    {VideoKind::Mkv, ".mkv", "matroska", "ffv1", "bgr0", false, {}},
    {VideoKind::Gif, ".gif", "gif", "gif", "pal8", false, {true, 4, 256, 256}},
};

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

}  // namespace

const VideoFormat* videoFormatFor(std::string_view path) {
  const std::string lower = lowerCase(path);
  for (const VideoFormat& format : kFormats) {
    const std::string_view extension = format.extension;
    // A name that is only the extension ("x/.mp4") is a hidden file, not a video.
    const bool hasStem = lower.size() > extension.size() && lower[lower.size() - extension.size() - 1] != '/';
    if (hasStem && std::string_view(lower).substr(lower.size() - extension.size()) == extension) return &format;
  }
  return nullptr;
}

std::string knownVideoExtensions() {
  std::string list;
  for (const VideoFormat& format : kFormats) {
    if (!list.empty()) list += ", ";
    list += format.extension;
  }
  return list;
}

}  // namespace credits_render
