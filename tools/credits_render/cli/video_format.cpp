#include "tools/credits_render/cli/video_format.h"

#include <algorithm>
#include <cctype>
#include <string>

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

// The largest frame a format takes, for the sides it is encoded at: each
// side at most maxSide pixels, and the frame at most maxBlocks blocks of
// block x block pixels (H.264 counts macroblocks of 16 x 16, VP9 luma
// samples, blocks of 1); 0 for none.
struct FrameSizeLimit {
  int maxSide = 0;
  long long maxBlocks = 0;
  int block = 1;
  std::string_view rule;  // where the limit comes from, for the message
};

// H.264 level 6.2 (its table A-1): MaxFS is 139264 macroblocks, and no
// side may pass sqrt(8 x MaxFS) macroblocks (A.3.1), 1055 of them, 16880
// pixels. VP9 level 6.2: 35651584 luma samples and 16384 a side. A GIF
// stores each side in 16 bits. FFV1 has none below 8192.
FrameSizeLimit limitOf(VideoKind kind) {
  switch (kind) {
    case VideoKind::Mp4: return {16880, 139264, 16, "H.264 level 6.2, the highest"};
    case VideoKind::WebM: return {16384, 35651584, 1, "VP9 level 6.2, the highest"};
    case VideoKind::Gif: return {65535, 0, 1, "a GIF's 16-bit sides"};
    case VideoKind::Mkv: break;
  }
  return {};
}

long long blocksAcross(int side, int block) { return (side + block - 1) / block; }

std::string sizeText(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

// How the limit reads: "at most 139264 macroblocks of 16x16 pixels a frame
// (at this width, at most 8192x4352)".
std::string areaLimitText(const FrameSizeLimit& limit, int width) {
  const std::string unit = limit.block == 1 ? "pixels" : "macroblocks of " + sizeText(limit.block, limit.block) + " pixels";
  const long long rows = limit.maxBlocks / blocksAcross(width, limit.block);
  return "at most " + std::to_string(limit.maxBlocks) + " " + unit + " a frame (at this width, at most " +
         sizeText(width, static_cast<int>(rows * limit.block)) + ")";
}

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

std::optional<std::string> frameTooLarge(const VideoFormat& format, int width, int height) {
  const FrameSizeLimit limit = limitOf(format.kind);
  const int encodedWidth = encodedSide(format, width);
  const int encodedHeight = encodedSide(format, height);
  const std::string asked = "--size " + sizeText(width, height) + " is too large for " + std::string(format.extension);
  if (limit.maxSide > 0 && std::max(encodedWidth, encodedHeight) > limit.maxSide) {
    return asked + ": " + std::string(limit.rule) + ", takes at most " + std::to_string(limit.maxSide) + " pixels a side";
  }
  const long long blocks = blocksAcross(encodedWidth, limit.block) * blocksAcross(encodedHeight, limit.block);
  if (limit.maxBlocks > 0 && blocks > limit.maxBlocks) {
    return asked + ": " + std::string(limit.rule) + ", takes " + areaLimitText(limit, encodedWidth) + "; this one is " +
           std::to_string(blocks);
  }
  return std::nullopt;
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
