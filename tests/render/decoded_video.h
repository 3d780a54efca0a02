// Frames of a video file decoded with FFmpeg's libraries, as RGB32
// images, for comparing with the PNG frames of the same run.
#pragma once

#include <QImage>
#include <QString>
#include <map>
#include <memory>
#include <set>

struct AVFrame;

struct DecodedFrame {
  QImage rgb;
  std::shared_ptr<const AVFrame> planes;  // as decoded
};

struct DecodedVideo {
  QString error;                // empty when the file decoded to its end
  int framesDecoded = 0;
  std::map<int, DecodedFrame> frames;  // the wanted ones, by number from 1
};

// Decodes the first video stream to its end. YUV frames come back to RGB
// through the matrix and range their stream names.
DecodedVideo decodeVideo(const QString& path, const std::set<int>& wanted);

// The peak signal-to-noise ratio of a decoded YUV frame against the drawn
// one brought to the same pixel format, matrix and range, over all the
// samples of its planes, as an encoder's loss is measured. In RGB the
// 4:2:0 format alone, before any encoder, keeps these frames near 32 dB:
// their thin saturated edges change colour within two pixels, and a
// chroma sample covers four. A frame with odd sides is first padded as
// credits-render documents it, by repeating its last column and row.
double planePsnr(const QImage& drawn, const AVFrame& decoded);
