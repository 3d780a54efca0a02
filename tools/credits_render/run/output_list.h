// The outputs of a run, each a FrameOutput, in the order they open: the
// trace, the frame images, the contact sheet, the video. Each frame is
// handed to every one of them; the progress bar follows the frames drawn,
// or with a video the frames encoded. The outputs are all finished before
// any is put in place, so that a run that fails can remove them all.
#pragma once

#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "scene/frame_state.h"
#include "tools/credits_render/cli/options.h"
#include "tools/credits_render/cli/problem.h"
#include "tools/credits_render/output/frame_output.h"
#include "tools/credits_render/run/progress_bar.h"
#include "tools/credits_render/run/progress_pipe.h"
#include "tools/credits_render/video/video_export.h"

namespace credits_render {

class OutputList {
 public:
  // A worker of an export (--progress-fd) reports its frames done there.
  OutputList(const RenderOptions& options, bool showProgress);
  OutputList(const OutputList&) = delete;
  OutputList& operator=(const OutputList&) = delete;

  // Opens each output in turn, before any frame; the first problem stops.
  std::optional<Problem> open();
  // A run with no output draws its frames and keeps none of them: useful
  // to time the drawing or to see the names' warnings, but more often an
  // output forgotten, so it says so, once the drawing is sure to begin
  // (a run that fails before says its one line alone), and goes on.
  void warnWhenNothingIsWritten();
  // nullptr when the run shows no bar.
  ProgressBar* progressBar() { return progress_ ? &*progress_ : nullptr; }

  std::optional<Problem> begin(std::int64_t frame, const FrameState& state);
  // Whether any output needs the frame's image: reading it back costs.
  bool wantsImage(std::int64_t frame) const;
  // image is null when wantsImage said no.
  std::optional<Problem> add(std::int64_t frame, const QImage& image);
  // The drawing stopped after lastFrame, before the frames asked for.
  void drawingStopped(std::int64_t lastFrame, const std::function<QImage()>& lastImage);
  // Finishes the video first, then ends the bar's line, then finishes
  // the other outputs in their order; then puts each in its place.
  std::optional<Problem> finish(std::int64_t framesDone);
  // After a problem: removes what every output made.
  void discard();

  // Reports a problem on a line of its own, clear of the bar.
  void report(const Problem& problem);

 private:
  std::int64_t firstFrame_;  // the bar counts the frames drawn from it
  std::optional<ProgressBar> progress_;
  std::optional<ProgressPipe> progressPipe_;
  std::vector<std::unique_ptr<FrameOutput>> outputs_;
  VideoExport* video_ = nullptr;  // the last of outputs_, when the run writes a video
};

}  // namespace credits_render
