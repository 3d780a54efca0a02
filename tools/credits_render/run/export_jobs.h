// A --video export split between processes (--jobs N, N > 1): the frames
// cut into N contiguous ranges (run/export_plan.h), each drawn by a worker
// process of this program into a segment, and the segments joined into
// the video by copying their packets (video/segment_join.h), a GIF from
// lossless .mkv segments given one palette.
//
// The segments are written in a hidden folder of the run's own beside the
// video (".NAME.PID.jobs"), on the same file system as the video and so
// with room where the user expects the video to need it; in the temporary
// folder when the video is written in place (a FIFO, /dev/stdout). The
// folder is removed at the end whatever happens.
//
// The progress bar counts the frames every worker has encoded; a worker's
// lines on stderr are passed on as it writes them, each line said once
// when several workers say the same (a warning about the names). A worker
// that fails ends the run: the others are killed, and the run's exit
// status is the worker's. A stop signal (SIGINT, SIGTERM, SIGHUP) is
// passed on to every worker, which finishes its segment with the frames
// it drew, as a run in one process does; the video is then joined from
// the segments that hold the frames from the run's first on with no gap
// (run/kept_segments.h), and the run says where it stopped. A second
// signal ends the run at once, its workers with it, keeping nothing.
#pragma once

#include "tools/credits_render/cli/options.h"

namespace credits_render {

// Returns the exit code; every problem has been reported on stderr.
int runExportJobs(const RenderOptions& options, int jobs);

}  // namespace credits_render
