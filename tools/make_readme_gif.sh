#!/bin/sh
# Makes the README's animated GIF, docs/credits.gif, with the command the
# README shows for it: the one line of README.md that begins with "$R "
# and ends with "--video docs/credits.gif", read from there each time, so
# that the two cannot part. tests/render/readme_gif_test.cpp runs this
# script into a folder of its own and compares its GIF with
# docs/credits.gif, byte for byte; after a change to the picture or to the
# GIF writer, run it again and commit the new GIF.
#
#   tools/make_readme_gif.sh [RENDERER [GIF]]
#
# RENDERER defaults to build/tools/credits_render/credits-render and GIF
# to docs/credits.gif. It runs from the repository root, where the
# renderer finds the Data folder.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
renderer=${1:-$root/build/tools/credits_render/credits-render}
gif=${2:-$root/docs/credits.gif}
shown=$(grep -E '^\$R .* --video docs/credits\.gif$' "$root/README.md" || true)
if [ -z "$shown" ] || [ "$(printf '%s\n' "$shown" | wc -l)" -ne 1 ]; then
  echo "make_readme_gif.sh: README.md shows no one command for docs/credits.gif (\$R ... --video docs/credits.gif)" >&2
  exit 1
fi
options=${shown#\$R }
options=${options% docs/credits.gif}
# Paths given from here, before the run moves to the root.
case $renderer in /*) ;; *) renderer=$PWD/$renderer ;; esac
case $gif in /*) ;; *) gif=$PWD/$gif ;; esac
cd "$root"
# The README's words, split as the shell there would split them.
# shellcheck disable=SC2086
exec "$renderer" $options "$gif"
