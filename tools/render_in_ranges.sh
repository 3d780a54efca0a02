#!/usr/bin/env bash
# render_in_ranges.sh [--sshlogin LOGINS] FRAMES CHUNK OUT [OPTION...]:
# renders frames 1 to FRAMES of credits-render as ranges of CHUNK frames,
# run as jobs of GNU parallel, here or on other machines, and joins the
# ranges' videos into OUT with `credits-render --join`, without encoding
# them again.
#
# Each job runs
#   credits-render --start N --end M --no-progress --video DIR/seg-N.EXT OPTION...
# with N zero-padded in the file name, so that the names sort in frame
# order. DIR is a hidden folder beside OUT, made for the run and removed
# at its end, whatever happens; EXT is OUT's extension, or .mkv for a .gif
# (a GIF is joined from lossless segments). The OPTIONs are the same for
# every range: names file, size, --fps or --interval, --quality.
#
# --sshlogin LOGINS (GNU parallel's, passed on: host1,host2, ":" for this
# machine) runs the jobs on those machines over ssh; then each job also
# gets `--return DIR/seg-N.EXT --cleanup`, which bring its segment back to
# the same path here and remove it there, and the names file of --names
# is sent to each machine first (--basefile), to the same path (a relative
# one from the login folder there, where the jobs run). Every other option
# of GNU parallel comes from the environment variable PARALLEL, as always:
# PARALLEL='-j 3' runs three jobs at a time on each machine.
# CREDITS_RENDER names the program, on every machine (default:
# credits-render, found on the path).
#
# A range that fails stops the others (`--halt now,fail=1`); then nothing
# is joined, and OUT, if it was there, is left as it was.
set -euo pipefail

me=${0##*/}
usage() {
  echo "$me: $*; usage: $me [--sshlogin LOGINS] FRAMES CHUNK OUT [OPTION...], FRAMES and CHUNK whole numbers from 1" >&2
  exit 2
}

remote=()
if [ "${1-}" = --sshlogin ] || [ "${1-}" = -S ]; then
  [ $# -ge 2 ] || usage "--sshlogin wants its LOGINS"
  remote=(--sshlogin "$2")
  shift 2
fi
[ $# -ge 3 ] || usage "OUT missing"
frames=$1 chunk=$2 out=$3
shift 3
[[ $frames =~ ^[1-9][0-9]*$ ]] || usage "not FRAMES: '$frames'"
[[ $chunk =~ ^[1-9][0-9]*$ ]] || usage "not CHUNK: '$chunk'"
previous=
for option in "$@"; do
  case $option in
    --start | --end | --frames | --video | --join | --start=* | --end=* | --frames=* | --video=* | --join=*)
      usage "${option%%=*} is the script's own: each range gets --start, --end and --video" ;;
    --names=-)
      usage "--names - reads standard input, which the ranges cannot share: give a names file" ;;
  esac
  if [ "$previous" = --names ] && [ "$option" = - ]; then
    usage "--names - reads standard input, which the ranges cannot share: give a names file"
  fi
  if [ "$previous" = --names ] && [ ${#remote[@]} -gt 0 ]; then
    remote+=(--basefile "$option")
  fi
  previous=$option
done

render=${CREDITS_RENDER:-credits-render}
extension=${out##*.}
[ "$extension" = gif ] && extension=mkv

dir=$(mktemp -d "$(dirname -- "$out")/.render-in-ranges.XXXXXX")
trap 'rm -rf -- "$dir"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# One line a range: its first frame, its last, its segment's file name.
width=${#frames}
ranges() {
  local start end
  for ((start = 1; start <= frames; start += chunk)); do
    end=$((start + chunk - 1 < frames ? start + chunk - 1 : frames))
    printf '%d %d seg-%0*d.%s\n' "$start" "$end" "$width" "$start" "$extension"
  done
}

# The command is run by a shell, here or on the other machine: every word
# that comes from outside is quoted for it. The folder is made where the
# job runs; on another machine, --cleanup removes it again once empty.
command="mkdir -p ${dir@Q} && ${render@Q} --start {1} --end {2} --no-progress --video ${dir@Q}/{3} ${*@Q}"
[ ${#remote[@]} -eq 0 ] || remote+=(--return "$dir/{3}" --cleanup)
if ! ranges | parallel --will-cite --colsep ' ' --halt now,fail=1 "${remote[@]}" "$command"; then
  echo "$me: a range failed (said above); nothing joined" >&2
  exit 1
fi

mapfile -t segments < <(ranges | while read -r _ _ name; do echo "$dir/$name"; done)
"$render" --join "$out" "${segments[@]}"
