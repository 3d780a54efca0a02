// Where the pixels of an uncompressed Windows bitmap end, read from its
// headers, so that a file cut short is found before it is decoded: the
// decoder fills the missing lines in silently.
#pragma once

#include <QByteArray>
#include <optional>

namespace win {

// The first bytes of a bitmap file (the file header and the start of the
// bitmap header) give the file size that its pixels need. Nothing for
// compressed bitmaps, whose size the headers do not fix, and for headers
// this cannot read.
std::optional<qint64> uncompressedBitmapEnd(const QByteArray& start);

// How many leading bytes uncompressedBitmapEnd reads.
constexpr qint64 kBitmapHeadBytes = 34;

}  // namespace win
