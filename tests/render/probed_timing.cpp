/*
 * Runs ffprobe once on a video and turns its JSON answer into frame rates, time base, frame count,
 * duration and a packet list sorted by time.
 */
#include "probed_timing.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

#include "support/render_program.h"

ProbedTiming probeTiming(const QString& path) {
  ProbedTiming timing;
  const ProgramRun run = runProgram(
      QStringLiteral("ffprobe"),
      {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
       "stream=r_frame_rate,avg_frame_rate,time_base,nb_read_frames:format=duration:packet=pts,duration", "-of",
       "json", path});
  // A failed run returns with only error set and the other fields at their defaults, so error has
  // to be checked first.
  if (run.exitCode != 0) {
    timing.error = "ffprobe failed: " + run.err;
    return timing;
  }
  const QJsonObject top = QJsonDocument::fromJson(run.out.toUtf8()).object();
  const QJsonObject stream = top["streams"].toArray().first().toObject();
  timing.rFrameRate = stream["r_frame_rate"].toString();
  timing.avgFrameRate = stream["avg_frame_rate"].toString();
  // "1/30000" gives 1 and 30000; text without exactly one slash leaves the default 0/1.
  const QStringList timeBase = stream["time_base"].toString().split('/');
  if (timeBase.size() == 2) {
    timing.timeBaseNum = timeBase[0].toLongLong();
    timing.timeBaseDen = timeBase[1].toLongLong();
  }
  // ffprobe writes this count as a JSON string, on which QJsonValue's own toInt() would give 0.
  timing.frames = stream["nb_read_frames"].toString().toInt();
  timing.seconds = top["format"].toObject()["duration"].toString().toDouble();
  for (const QJsonValue& packet : top["packets"].toArray()) {
    const QJsonObject fields = packet.toObject();
    // In units of the time base: with 1/30000, a pts of 1001 is 1001/30000 s.
    timing.packets.push_back({fields["pts"].toVariant().toLongLong(), fields["duration"].toVariant().toLongLong()});
  }
  // H.264 stores its frames in decoding order, not the order shown.
  std::sort(timing.packets.begin(), timing.packets.end(),
            [](const ProbedPacket& a, const ProbedPacket& b) { return a.pts < b.pts; });
  return timing;
}
