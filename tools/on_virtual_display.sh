#!/usr/bin/env bash
# on_virtual_display.sh COMMAND...: runs COMMAND on a virtual X display of
# its own and takes the display down afterwards; COMMAND's exit status is
# the script's. With DISPLAY already set, COMMAND runs there.
#
# Beside it the script starts a headless Weston for the tests that run on
# Wayland, in a runtime folder of its own, and names it to COMMAND in
# CREDITS_WAYLAND_DISPLAY (the socket) and CREDITS_WAYLAND_RUNTIME_DIR.
# Only those tests move there; WAYLAND_DISPLAY stays unset, so the rest
# stay on X. With CREDITS_WAYLAND_DISPLAY already set, that one is used.
#
# on_virtual_display.sh --window-manager WM COMMAND...: a fresh X display
# even when DISPLAY is set, with the window manager WM (openbox, icewm)
# running on it before COMMAND starts, and no compositor. For tests that press
# keys through the X server: those go to whatever has the focus on the
# display, so they need one of their own.
#
# on_virtual_display.sh --own-display COMMAND...: a fresh X display with
# nothing on it, for a test that starts its own nested compositors there
# and moves the pointer.
#
# Why not xvfb-run -a: it picks the first number without a lock file and
# only then starts the server, so two runs at once can aim at one number;
# and its server resets whenever its last client leaves, refusing the
# connections that arrive meanwhile. Between two tests of a suite there is
# often no client, so a test that started just then aborted with "could not
# connect to display". Here the server chooses a free number itself
# (-displayfd, under its own lock) and tells it only once it accepts
# connections, and -noreset keeps it accepting for the whole run.
set -euo pipefail

window_manager=
own_display=
if [ "${1:-}" = "--window-manager" ]; then
  window_manager=$2
  own_display=yes
  shift 2
elif [ "${1:-}" = "--own-display" ]; then
  own_display=yes
  shift
fi

# How long the compositor and the window manager may take to start, in
# seconds: under a whole suite's load that is far longer than the fraction
# of a second they take on an idle machine.
START_WAIT=60
SCREEN=${VIRTUAL_SCREEN:-1280x1024x24}
WAYLAND_SCREEN=${VIRTUAL_WAYLAND_SCREEN:-1024x768}
work=$(mktemp -d -t credits-display.XXXXXX)
server=
compositor=
manager=
stop() {
  if [ -n "$1" ]; then
    kill "$1" 2>/dev/null || true
    # A server removes its lock and sockets on the way out; waiting keeps
    # the next run from finding them half gone.
    wait "$1" 2>/dev/null || true
  fi
}
cleanup() {
  stop "$manager"
  stop "$server"
  stop "$compositor"
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Weston's headless back end with the pixman renderer (without a renderer
# the output has no pixels to take a screenshot of); --debug lets its
# screenshooter answer, and --idle-time=0 keeps the output from fading to
# black during a long run. The runtime folder is our own, so any socket
# name in it is free.
start_weston() {
  if [ -n "${CREDITS_WAYLAND_DISPLAY:-}" ]; then return; fi
  if ! command -v weston >/dev/null; then
    echo "on_virtual_display.sh: weston is not installed; the Wayland tests will skip" >&2
    return
  fi
  local runtime="$work/wayland" socket=credits-wayland
  mkdir -m 0700 "$runtime"
  XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --use-pixman \
    --width="${WAYLAND_SCREEN%x*}" --height="${WAYLAND_SCREEN#*x}" --socket="$socket" --debug --idle-time=0 \
    --log="$work/weston.log" </dev/null >/dev/null 2>&1 &
  compositor=$!
  local deadline=$((SECONDS + START_WAIT))
  until [ -S "$runtime/$socket" ]; do
    if ! kill -0 "$compositor" 2>/dev/null || [ "$SECONDS" -ge "$deadline" ]; then
      echo "on_virtual_display.sh: the headless compositor (weston) did not start:" >&2
      cat "$work/weston.log" >&2 || true
      exit 1
    fi
    sleep 0.1
  done
  export CREDITS_WAYLAND_DISPLAY="$socket" CREDITS_WAYLAND_RUNTIME_DIR="$runtime"
}
if [ -z "$own_display" ]; then start_weston; fi

if [ -n "${DISPLAY:-}" ] && [ -z "$own_display" ]; then
  status=0
  "$@" || status=$?
  exit "$status"
fi

# The server takes every cookie in its file whatever display it names, so
# the cookie is written before the number is known, and again for the
# number once it is.
cookie=$(mcookie)
export XAUTHORITY="$work/Xauthority"
: >"$XAUTHORITY"
xauth -q -f "$XAUTHORITY" add :0 . "$cookie"

mkfifo "$work/number"
Xvfb -displayfd 3 -screen 0 "$SCREEN" -nolisten tcp -noreset -auth "$XAUTHORITY" \
  3>"$work/number" 2>"$work/server.log" &
server=$!
number=
read -r number <"$work/number" || true
if [ -z "$number" ]; then
  echo "on_virtual_display.sh: the virtual display (Xvfb) did not start:" >&2
  cat "$work/server.log" >&2
  exit 1
fi
xauth -q -f "$XAUTHORITY" add ":$number" . "$cookie"
export DISPLAY=":$number"

# The manager says it runs by a property on the root window
# (_NET_SUPPORTING_WM_CHECK); a window shown before that would not be
# managed.
if [ -n "$window_manager" ]; then
  "$window_manager" >"$work/manager.log" 2>&1 &
  manager=$!
  deadline=$((SECONDS + START_WAIT))
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    if ! kill -0 "$manager" 2>/dev/null || [ "$SECONDS" -ge "$deadline" ]; then break; fi
    sleep 0.05
  done
  if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    echo "on_virtual_display.sh: the window manager ($window_manager) did not start:" >&2
    cat "$work/manager.log" >&2
    exit 1
  fi
fi

status=0
"$@" || status=$?
exit "$status"
