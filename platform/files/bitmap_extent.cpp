#include "platform/files/bitmap_extent.h"

#include <QtEndian>
#include <cstdint>

namespace win {

namespace {

constexpr std::uint32_t kCoreHeaderSize = 12;  // BITMAPCOREHEADER
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;
// Far beyond any side the loader takes, which refuses such a picture for
// its size anyway; below it the byte count cannot overflow.
constexpr qint64 kLargestSide = qint64{1} << 16;

template <typename T>
T field(const QByteArray& bytes, int offset) {
  return qFromLittleEndian<T>(bytes.constData() + offset);
}

// Rows are padded to whole 32-bit words.
qint64 rowBytes(qint64 width, qint64 bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }

}  // namespace

std::optional<qint64> uncompressedBitmapEnd(const QByteArray& start) {
  if (start.size() < kBitmapHeadBytes || !start.startsWith("BM")) return std::nullopt;
  const qint64 pixelsAt = field<std::uint32_t>(start, 10);
  const std::uint32_t headerSize = field<std::uint32_t>(start, 14);
  qint64 width = 0;
  qint64 height = 0;
  qint64 bits = 0;
  if (headerSize == kCoreHeaderSize) {
    width = field<std::uint16_t>(start, 18);
    height = field<std::uint16_t>(start, 20);
    bits = field<std::uint16_t>(start, 24);
  } else {
    const std::uint32_t compression = field<std::uint32_t>(start, 30);
    if (compression != kBiRgb && compression != kBiBitfields) return std::nullopt;
    width = field<std::int32_t>(start, 18);
    // A top-down bitmap gives its height as a negative number.
    height = qAbs(qint64{field<std::int32_t>(start, 22)});
    bits = field<std::uint16_t>(start, 28);
  }
  if (width <= 0 || bits <= 0 || width > kLargestSide || height > kLargestSide) return std::nullopt;
  return pixelsAt + rowBytes(width, bits) * height;
}

}  // namespace win
