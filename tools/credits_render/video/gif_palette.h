// A GIF's one palette, made from all its frames (libavfilter's palettegen),
// and the frames mapped onto it (paletteuse). A GIF holds at most 256
// colours; one palette for the whole animation keeps a colour from
// flickering between frames.
#pragma once

#include <QSize>
#include <functional>
#include <optional>
#include <string>

#include "tools/credits_render/video/encoder_pixels.h"

struct AVFilterContext;
struct AVFilterGraph;

namespace credits_render {

// A filter graph with its sources and its one sink, freed together.
class FilterGraph {
 public:
  FilterGraph();
  ~FilterGraph();
  FilterGraph(const FilterGraph&) = delete;
  FilterGraph& operator=(const FilterGraph&) = delete;

  // A source of bgra frames of this size; nullptr on failure.
  AVFilterContext* addSource(const char* name, QSize size);
  AVFilterContext* addFilter(const char* filter, const char* name, const char* arguments);
  AVFilterContext* addSink();
  bool link(AVFilterContext* from, AVFilterContext* to, unsigned toPad = 0);
  bool configure();

 private:
  AVFilterGraph* graph_;
};

// Counts the colours of every frame given; the palette is made at the end.
class PaletteMaker {
 public:
  PaletteMaker(QSize size, int colours);
  bool ready() const { return ready_; }
  // A bgra frame; false on failure.
  bool add(AVFrame& frame);
  // The palette as a 16 x 16 bgra frame; null on failure.
  AvFramePtr finish();

 private:
  FilterGraph graph_;
  AVFilterContext* source_ = nullptr;
  AVFilterContext* sink_ = nullptr;
  bool ready_ = false;
};

// Maps bgra frames onto the palette, each pixel to the palette's nearest
// colour. No dithering: its noise would differ from frame to frame, so
// the GIF could no longer leave the unchanged pixels out of each frame,
// and would grow several times over for a barely smoother gradient.
class PaletteMapper {
 public:
  using Mapped = std::function<bool(AVFrame& frame)>;
  PaletteMapper(QSize size, AVFrame& palette);
  bool ready() const { return ready_; }
  // Hands the pal8 frames that are ready to `mapped`; false on failure.
  bool map(AVFrame& frame, const Mapped& mapped);
  bool finish(const Mapped& mapped);

 private:
  bool pull(const Mapped& mapped);

  FilterGraph graph_;
  AVFilterContext* source_ = nullptr;
  AVFilterContext* sink_ = nullptr;
  bool ready_ = false;
};

}  // namespace credits_render
