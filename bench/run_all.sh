#!/bin/sh
# Runs every benchmark program of a build directory, one after another on
# the display that is set, then the report: a table on stdout and
# BUILD/bench-summary.json. Run from anywhere; the programs run from the
# repository root, where the scene finds its Data folder.
#
#   bench/run_all.sh [BUILD]    (BUILD defaults to build)
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root" || exit 1
build=${1:-build}
out=$build/bench
status=0
rm -f "$out"/*.figures.json "$build/bench-summary.json"
echo "Load average before the benchmarks: $(cut -d' ' -f1-3 /proc/loadavg)"
for program in font frame window video png export; do
  echo "== credits_bench_$program"
  "$out/credits_bench_$program" --figures="$out/$program.figures.json" || status=1
done
# The About window's pacing and CPU on screens scaled by 2 and by 3, each
# in a process of its own: the rasterizer threads are chosen once in a
# process, for the scale it starts on.
for scale in 2 3; do
  echo "== credits_bench_window at a scale of $scale"
  QT_SCALE_FACTOR=$scale "$out/credits_bench_window" --figures="$out/window-scale$scale.figures.json" || status=1
done
echo "Load average after the benchmarks: $(cut -d' ' -f1-3 /proc/loadavg)"
"$out/credits_bench_report" "$build/bench-summary.json" \
  "$out/font.figures.json" "$out/frame.figures.json" "$out/window.figures.json" \
  "$out/window-scale2.figures.json" "$out/window-scale3.figures.json" "$out/video.figures.json" \
  "$out/png.figures.json" \
  "$out/export.figures.json" || status=1
exit $status
