// Pixels of one image as the texture upload takes them: rows of exactly
// 3 x width bytes (red, green, blue), no padding, the bottom line first.
#pragma once

#include <cstdint>
#include <vector>

struct PixelBuffer {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<std::uint8_t> bytes;
};
