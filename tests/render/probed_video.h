// What ffprobe, a reader independent of the writer's code, says of a video.
#pragma once

#include <QString>

struct ProbedVideo {
  QString error;  // empty when ffprobe read the file
  QString codec;
  QString pixelFormat;
  int width = 0;
  int height = 0;
  int frames = 0;        // counted by decoding, not taken from a header
  double seconds = 0.0;  // the file's duration
};

ProbedVideo probeVideo(const QString& path);
