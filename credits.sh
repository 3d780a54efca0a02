#!/bin/sh
# credits.sh WORD [MAKE-ARGUMENT...]: the way in on a fresh Debian machine.
#
#   ./credits.sh run     installs what is missing, builds, starts the program
#   ./credits.sh test    the same set-up, then every test
#
# The Makefile installs every package the project needs, but a minimal
# Debian (and a desktop without build tools) has no make to run it with.
# So this installs make first, and only when it is missing, then hands over
# to the make target of the same name. bench, package and fuzz pass through
# the same way; anything after the word goes to make as it is
# (`./credits.sh fuzz FUZZ_SECONDS=60`).
set -eu

usage() {
  echo "usage: $0 run|test|bench|package|fuzz [MAKE-ARGUMENT...]" >&2
}

if [ $# -eq 0 ]; then
  usage
  exit 2
fi
case "$1" in
  run | test | bench | package | fuzz) ;;
  *)
    echo "$0: unknown word '$1'" >&2
    usage
    exit 2
    ;;
esac

# The Makefile and the paths it uses are relative to the repository.
cd "$(dirname "$0")"

# tools/install_packages.sh reaches root itself (sudo for a user) and
# waits for apt when something else is installing.
if ! command -v make >/dev/null 2>&1; then
  echo "make is missing: installing it (Debian package make)"
  tools/install_packages.sh make
fi

exec make "$@"
