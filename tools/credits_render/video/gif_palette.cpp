/*
 * Wraps two libavfilter graphs behind a small builder whose steps report failure as nullptr or
 * false, so that a constructor can chain them into one ready_ flag. The first graph takes in the
 * frames and yields a palette once finish() has signalled the end of input. The second is built
 * around that palette and hands mapped frames to a callback. Frames go in with a kept reference,
 * so the caller still holds its own afterwards.
 */
#include "tools/credits_render/video/gif_palette.h"

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/error.h>
}

namespace credits_render {

FilterGraph::FilterGraph() : graph_(avfilter_graph_alloc()) {}

FilterGraph::~FilterGraph() { avfilter_graph_free(&graph_); }

AVFilterContext* FilterGraph::addSource(const char* name, QSize size) {
  // The time base is the GIF's hundredths; the frames' own timestamps
  // are the stream's business, not the filters'.
  const std::string arguments = "video_size=" + std::to_string(size.width()) + "x" + std::to_string(size.height()) +
                                ":pix_fmt=" + std::to_string(AV_PIX_FMT_BGRA) + ":time_base=1/100:pixel_aspect=1/1";
  return addFilter("buffer", name, arguments.c_str());
}

// The result may be passed on unchecked: link() refuses a nullptr, so a filter that could not be
// made shows up there.
AVFilterContext* FilterGraph::addFilter(const char* filter, const char* name, const char* arguments) {
  AVFilterContext* context = nullptr;
  if (graph_ == nullptr) return nullptr;
  const int error = avfilter_graph_create_filter(&context, avfilter_get_by_name(filter), name, arguments, nullptr, graph_);
  return error < 0 ? nullptr : context;
}

AVFilterContext* FilterGraph::addSink() { return addFilter("buffersink", "out", nullptr); }

// Joins output 0 of `from` to input `toPad` of `to`; only a filter with several inputs, such as
// paletteuse, needs a pad other than 0.
bool FilterGraph::link(AVFilterContext* from, AVFilterContext* to, unsigned toPad) {
  return from != nullptr && to != nullptr && avfilter_link(from, 0, to, toPad) >= 0;
}

bool FilterGraph::configure() { return graph_ != nullptr && avfilter_graph_config(graph_, nullptr) >= 0; }

PaletteMaker::PaletteMaker(QSize size, int colours) {
  source_ = graph_.addSource("in", size);
  const std::string arguments = "max_colors=" + std::to_string(colours) + ":stats_mode=full";
  AVFilterContext* palettegen = graph_.addFilter("palettegen", "palettegen", arguments.c_str());
  sink_ = graph_.addSink();
  ready_ = graph_.link(source_, palettegen) && graph_.link(palettegen, sink_) && graph_.configure();
}

bool PaletteMaker::add(AVFrame& frame) {
  // Pushed through at once: a frame left queued at the source would stay
  // in memory until the end.
  return ready_ && av_buffersrc_add_frame_flags(source_, &frame, AV_BUFFERSRC_FLAG_KEEP_REF | AV_BUFFERSRC_FLAG_PUSH) >= 0;
}

// The null frame marks the end of input. In full-statistics mode palettegen gives its one frame
// only then, so this comes after the last add() and reads the sink once.
AvFramePtr PaletteMaker::finish() {
  AvFramePtr palette(av_frame_alloc());
  if (!ready_ || !palette || av_buffersrc_add_frame(source_, nullptr) < 0) return nullptr;
  if (av_buffersink_get_frame(sink_, palette.get()) < 0) return nullptr;
  return palette;
}

PaletteMapper::PaletteMapper(QSize size, AVFrame& palette) {
  source_ = graph_.addSource("in", size);
  AVFilterContext* paletteSource = graph_.addSource("palette", QSize(palette.width, palette.height));
  AVFilterContext* paletteuse = graph_.addFilter("paletteuse", "paletteuse", "dither=none");
  sink_ = graph_.addSink();
  // Input 0 of paletteuse takes the frames and input 1 the palette; swapped, the palette would be
  // treated as the picture.
  ready_ = graph_.link(source_, paletteuse, 0) && graph_.link(paletteSource, paletteuse, 1) &&
           graph_.link(paletteuse, sink_) && graph_.configure();
  // The one palette, then its end: paletteuse keeps the last palette it
  // had for every frame after, and need not wait to see whether another
  // comes.
  ready_ = ready_ && av_buffersrc_add_frame_flags(paletteSource, &palette, AV_BUFFERSRC_FLAG_KEEP_REF) >= 0 &&
           av_buffersrc_add_frame(paletteSource, nullptr) >= 0;
}

bool PaletteMapper::map(AVFrame& frame, const Mapped& mapped) {
  return ready_ && av_buffersrc_add_frame_flags(source_, &frame, AV_BUFFERSRC_FLAG_KEEP_REF) >= 0 && pull(mapped);
}

bool PaletteMapper::finish(const Mapped& mapped) {
  return ready_ && av_buffersrc_add_frame(source_, nullptr) >= 0 && pull(mapped);
}

bool PaletteMapper::pull(const Mapped& mapped) {
  AvFramePtr frame(av_frame_alloc());
  if (!frame) return false;
  int error = 0;
  // One AVFrame serves the whole loop and is emptied after the callback, so `mapped` must not hold
  // on to the frame it was lent.
  while ((error = av_buffersink_get_frame(sink_, frame.get())) >= 0) {
    const bool handed = mapped(*frame);
    av_frame_unref(frame.get());
    if (!handed) return false;
  }
  // EAGAIN means the graph wants more input and EOF that it is drained. Both count as success, so
  // map() may return true without having handed over a frame.
  return error == AVERROR(EAGAIN) || error == AVERROR_EOF;
}

}  // namespace credits_render
