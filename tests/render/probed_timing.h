// What ffprobe says of a video's clock: the frame rates its stream
// reports, its time base and each packet's time in it.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

struct ProbedPacket {
  std::int64_t pts = 0;
  std::int64_t duration = 0;
};

struct ProbedTiming {
  QString error;            // empty when ffprobe read the file
  QString rFrameRate;       // as ffprobe writes them: "30000/1001"
  QString avgFrameRate;
  std::int64_t timeBaseNum = 0;
  std::int64_t timeBaseDen = 1;
  int frames = 0;           // counted by decoding
  double seconds = 0.0;     // the file's duration
  std::vector<ProbedPacket> packets;  // the first stream's, in the order shown
};

ProbedTiming probeTiming(const QString& path);
