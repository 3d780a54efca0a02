// A frame image encoded as PNG for --png, fast enough for a worker thread
// to keep up with the drawing at 1920 x 1080 on two cores. Qt's writer
// tries every PNG filter on every row and has no setting for it, which
// costs half its time; here each row takes the Sub filter (the left
// neighbour's difference suits the picture's gradients) and deflate
// codes the bytes with Huffman codes alone, which at this picture's
// detail finds files of the size zlib's fastest level makes, at four
// fifths of its time. The pixels are what Qt's writer would store: 8-bit
// RGB, no alpha, no other chunk.
#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>
#include <string>

namespace credits_render {

// The image's colour bytes as an RGB PNG, its alpha left out; on failure
// libpng's reason.
std::optional<std::string> encodeFramePng(const QImage& image, QByteArray& bytes);

}  // namespace credits_render
