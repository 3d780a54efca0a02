/*
 * Asks ffprobe for a video's codec, pixel format, size, decoded frame count and duration, and
 * copies the JSON answer into one struct.
 */
#include "probed_video.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "support/render_program.h"

ProbedVideo probeVideo(const QString& path) {
  ProbedVideo video;
  const ProgramRun run = runProgram(QStringLiteral("ffprobe"),
                                    {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                                     "stream=codec_name,pix_fmt,width,height,nb_read_frames:format=duration", "-of",
                                     "json", path});
  if (run.exitCode != 0) {
    video.error = "ffprobe failed: " + run.err;
    return video;
  }
  const QJsonObject top = QJsonDocument::fromJson(run.out.toUtf8()).object();
  // With no video stream this object is empty, and the stream fields below become empty strings
  // and zeros.
  const QJsonObject stream = top["streams"].toArray().first().toObject();
  video.codec = stream["codec_name"].toString();
  video.pixelFormat = stream["pix_fmt"].toString();
  video.width = stream["width"].toInt();
  video.height = stream["height"].toInt();
  // Width and height are JSON numbers, but this count is a string: "250" has to go through
  // toString() first.
  video.frames = stream["nb_read_frames"].toString().toInt();
  video.seconds = top["format"].toObject()["duration"].toString().toDouble();
  return video;
}
