#include "tools/credits_render/output/frame_png.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstring>

namespace credits_render {
namespace {

// libpng reports an error by a long jump out of the call that met it;
// the message is kept here for the caller. Nothing in encodeRows needs
// destroying when it jumps.
struct Encoding {
  QByteArray* bytes;
  char message[256];
};

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* encoding = static_cast<Encoding*>(png_get_io_ptr(png));
  encoding->bytes->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
}

void flushNothing(png_structp /*png*/) {}

[[noreturn]] void keepErrorAndJump(png_structp png, png_const_charp message) {
  auto* encoding = static_cast<Encoding*>(png_get_error_ptr(png));
  std::strncpy(encoding->message, message, sizeof encoding->message - 1);
  encoding->message[sizeof encoding->message - 1] = '\0';
  png_longjmp(png, 1);
}

void ignoreWarning(png_structp /*png*/, png_const_charp /*message*/) {}

// rgbx holds R, G, B and a byte left out, in that order, whatever the
// machine's byte order. False on libpng's error, its message in encoding.
bool encodeRows(png_structp png, png_infop info, const QImage& rgbx) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_set_IHDR(png, info, static_cast<png_uint_32>(rgbx.width()), static_cast<png_uint_32>(rgbx.height()), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_set_compression_strategy(png, Z_HUFFMAN_ONLY);
  png_set_compression_level(png, Z_BEST_SPEED);
  png_write_info(png, info);
  png_set_filler(png, 0, PNG_FILLER_AFTER);  // on writing: leaves out the fourth byte
  for (int y = 0; y < rgbx.height(); ++y) png_write_row(png, rgbx.constScanLine(y));
  png_write_end(png, info);
  return true;
}

}  // namespace

std::optional<std::string> encodeFramePng(const QImage& image, QByteArray& bytes) {
  const QImage rgbx = image.convertToFormat(QImage::Format_RGBX8888);
  Encoding encoding{&bytes, {}};
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &encoding, keepErrorAndJump, ignoreWarning);
  if (png == nullptr) return "libpng could not start";
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return "libpng could not start";
  }
  png_set_write_fn(png, &encoding, appendBytes, flushNothing);
  const bool encoded = encodeRows(png, info, rgbx);
  png_destroy_write_struct(&png, &info);
  if (!encoded) return std::string(encoding.message);
  return std::nullopt;
}

}  // namespace credits_render
