// Everything a run writes besides the frames themselves: the trace row as
// a frame begins; the frame image, the contact-sheet thumbnail and the
// progress bar after it; the files' completion at the end.
#pragma once

#include <QImage>
#include <cstdint>
#include <optional>

#include "tools/credits_render/output/contact_sheet.h"
#include "tools/credits_render/output/trace_writer.h"
#include "tools/credits_render/output/png_frames.h"
#include "tools/credits_render/run/progress_bar.h"
#include "tools/credits_render/cli/options.h"
#include "tools/credits_render/cli/problem.h"
#include "tools/credits_render/video/video_export.h"

class fontClass;

namespace credits_render {

class OutputList {
 public:
  OutputList(const RenderOptions& options, bool showProgress);

  // Opens the trace and checks the image paths, before any frame.
  std::optional<Problem> open();
  // nullptr when the run shows no bar.
  ProgressBar* progressBar() { return progress_ ? &*progress_ : nullptr; }

  void beforeFrame(std::int64_t frame, const fontClass& scene);
  // Whether afterFrame needs the frame's image: reading it back costs.
  bool wantsImage(std::int64_t frame) const;
  // image is null when wantsImage said no.
  std::optional<Problem> afterFrame(std::int64_t frame, const QImage& image);
  // Writes the rest of the video, closes the trace, saves the sheet and
  // ends the bar's line.
  std::optional<Problem> finish(std::int64_t framesDone);

  // Reports a problem on a line of its own, clear of the bar.
  void report(const Problem& problem);

 private:
  std::optional<TraceWriter> trace_;
  std::optional<PngFrames> png_;
  std::optional<ContactSheet> sheet_;
  std::optional<ProgressBar> progress_;
  std::optional<VideoExport> video_;
  std::optional<std::string> tracePath_;
};

}  // namespace credits_render
