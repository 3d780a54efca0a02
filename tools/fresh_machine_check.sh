#!/usr/bin/env bash
# fresh_machine_check.sh [--keep] [--autopkgtest-only FOLDER]: the check
# before a release. Runs the README's two commands (./credits.sh run, then
# ./credits.sh test) on a fresh, minimal Debian 12, twice: once as root,
# once as a user who has sudo, each time in a new copy of the same root,
# with a clean clone of this repository's HEAD. Then, in a third new copy,
# autopkgtest installs the Debian packages that the first run's tests made
# and runs their tests (debian/tests) against them. Prints the time of each
# step; the exit status is 0 only when all five passed. Needs root (it makes
# a root file system, mounts into it and changes into it) and several GB of
# disk.
#
# --autopkgtest-only FOLDER runs only the last step, on the packages in
# FOLDER (the .changes, the .dsc with its tarballs and the .debs that
# `make package` leaves in build/deb).
#
# The minimal root is made once with debootstrap (--variant=minbase
# bookworm) and kept as it came, in FRESH_MACHINE_DIR/pristine (default
# /var/tmp/credits-fresh-machine); each run works in a copy of it,
# FRESH_MACHINE_DIR/work, made anew. Its apt reaches Debian's archive the
# way this machine's does: the same sources and the same apt settings.
# The packages are installed and tested there only, never on this
# machine. Whatever happens, the mounts made in the copy are undone and
# the processes left in it ended; a copy that still has a mount is never
# deleted. --keep leaves the last copy in place to look into.
set -euo pipefail

repository=$(cd "$(dirname "$0")/.." && pwd)
base=${FRESH_MACHINE_DIR:-/var/tmp/credits-fresh-machine}
pristine=$base/pristine
root=$base/work
packages=$base/packages
keep=no
only_packages=
me=${0##*/}
while [ $# -gt 0 ]; do
  case $1 in
    --keep) keep=yes ;;
    --autopkgtest-only)
      only_packages=$(realpath "${2:?--autopkgtest-only needs the folder of the packages}")
      shift
      ;;
    *)
      echo "usage: $me [--keep] [--autopkgtest-only FOLDER]" >&2
      exit 2
      ;;
  esac
  shift
done

say() { echo "$me: $*"; }
fail() {
  echo "$me: $*" >&2
  exit 1
}

[ "$(id -u)" -eq 0 ] || fail "needs root: it makes a root file system, mounts into it and changes into it"

# The mount points at or under a folder, deepest first, as the kernel
# lists them (octal escapes such as \040 for a space left as they are).
mounts_under() {
  awk -v top="$1" '$5 == top || index($5, top "/") == 1 { print $5 }' /proc/self/mountinfo | sort -r
}

# Ends every process whose root is the copy: servers a failed test left.
end_processes_in() {
  local pid signal
  for signal in TERM KILL; do
    for pid in /proc/[0-9]*; do
      [ "$(readlink "$pid/root" 2>/dev/null)" = "$1" ] && kill "-$signal" "${pid#/proc/}" 2>/dev/null
    done
    sleep 1
  done
  return 0
}

unmount_all() {
  local point
  while read -r point; do
    [ -n "$point" ] || continue
    umount "$point" 2>/dev/null || umount --lazy "$point" || true
  done < <(mounts_under "$1")
}

# Removes the copy, but only once nothing is mounted in it: a delete that
# followed a mount of /dev or /sys would reach the host's own files.
remove_copy() {
  [ -e "$1" ] || return 0
  end_processes_in "$1"
  unmount_all "$1"
  if [ -n "$(mounts_under "$1")" ]; then
    echo "$me: not removing $1: these are still mounted in it: $(mounts_under "$1" | paste -sd ' ')" >&2
    return 1
  fi
  rm -rf --one-file-system "$1"
}

cleanup() {
  local status=$?
  if [ "$keep" = no ]; then
    remove_copy "$root" || status=1
  elif [ -e "$root" ]; then
    end_processes_in "$root"
    unmount_all "$root"
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The suite and archive this machine's apt uses for Debian 12.
debian_archive() {
  {
    grep -h -E '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null | awk '$3 == "bookworm" { print $2 }'
    awk '/^URIs:/ { uri = $2 } /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == "bookworm") print uri }' \
      /etc/apt/sources.list.d/*.sources 2>/dev/null
  } | head -n 1
}

make_pristine() {
  [ -x "$pristine/bin/sh" ] && return 0
  "$repository/tools/install_packages.sh" debootstrap
  local archive
  archive=$(debian_archive)
  [ -n "$archive" ] || fail "this machine's apt sources name no archive for bookworm"
  say "making a minimal Debian 12 in $pristine (once)"
  rm -rf --one-file-system "$pristine.partial"
  mkdir -p "$base"
  debootstrap --variant=minbase bookworm "$pristine.partial" "$archive" >"$base/debootstrap.log" 2>&1 ||
    fail "debootstrap failed; see $base/debootstrap.log"
  mv "$pristine.partial" "$pristine"
}

# A new copy of the pristine root, with this machine's way to Debian's
# archive and name service, proc, sys and dev mounted.
fresh_copy() {
  remove_copy "$root" || exit 1
  cp -a "$pristine" "$root"
  rm -f "$root"/etc/apt/sources.list
  cp -a /etc/apt/sources.list "$root"/etc/apt/ 2>/dev/null || true
  cp -a /etc/apt/sources.list.d/. "$root"/etc/apt/sources.list.d/
  find "$root"/etc/apt/sources.list.d -name '*.disabled*' -delete
  cp -a /etc/apt/apt.conf.d/. "$root"/etc/apt/apt.conf.d/
  cp -L /etc/resolv.conf "$root"/etc/resolv.conf
  # As an installed system has it, so that sudo finds its own host.
  printf '127.0.0.1 localhost\n127.0.1.1 %s\n' "$(hostname)" >"$root"/etc/hosts
  mount -t proc proc "$root/proc"
  mount --rbind /sys "$root/sys"
  mount --make-rslave "$root/sys"
  mount --rbind /dev "$root/dev"
  mount --make-rslave "$root/dev"
}

# A clean clone of HEAD, with a read-only copy of the shared folder beside
# it when there is one, as CI has it (the bitmap corpus tests read it).
git_clone_into() {
  git clone --quiet --no-hardlinks "$repository" "$1"
  if [ -d "$repository/../shared" ]; then
    cp -r "$repository/../shared" "$(dirname "$1")/shared"
    chmod -R a-w "$(dirname "$1")/shared"
  fi
}

# timed LABEL COMMAND...: runs COMMAND, prints how long it took.
timed() {
  local label=$1 start status=0
  shift
  start=$SECONDS
  "$@" || status=$?
  local line
  line=$(printf '%-34s %s in %d s' "$label" "$([ "$status" -eq 0 ] && echo passed || echo "FAILED ($status)")" $((SECONDS - start)))
  say "$line"
  return "$status"
}

in_root() {
  chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 "$@"
}

as_user() {
  chroot --userspec=tester:tester "$root" /usr/bin/env -i HOME=/home/tester USER=tester LOGNAME=tester \
    PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 "$@"
}

# The packages that the package test of the root's run made are kept for
# the autopkgtest step, before the next run takes the copy away.
run_as_root() {
  fresh_copy
  git_clone_into "$root/root/credits"
  timed "as root: ./credits.sh run" in_root sh -c 'cd /root/credits && ./credits.sh run' &&
    timed "as root: ./credits.sh test" in_root sh -c 'cd /root/credits && ./credits.sh test' &&
    keep_packages "$root/root/credits/build/tests/package/made"
}

# copy_packages FROM TO: what autopkgtest reads, the .changes and all it
# lists.
copy_packages() {
  mkdir -p "$2" && cp "$1"/*.changes "$1"/*.buildinfo "$1"/*.dsc "$1"/*.tar.* "$1"/*.deb "$2"/
}

keep_packages() {
  rm -rf "$packages" && copy_packages "$1" "$packages"
}

run_as_user() {
  fresh_copy
  in_root sh -c 'apt-get update -q >/dev/null && DEBIAN_FRONTEND=noninteractive apt-get install -y -q sudo >/dev/null &&
    useradd --create-home --shell /bin/bash tester &&
    echo "tester ALL=(ALL) NOPASSWD: ALL" >/etc/sudoers.d/tester && chmod 0440 /etc/sudoers.d/tester'
  git_clone_into "$root/home/tester/credits"
  in_root chown -R tester:tester /home/tester/credits
  timed "as a user with sudo: ./credits.sh run" as_user sh -c 'cd ~/credits && ./credits.sh run' &&
    timed "as a user with sudo: ./credits.sh test" as_user sh -c 'cd ~/credits && ./credits.sh test'
}

# autopkgtest, installed in the copy, installs the packages there with the
# tests' dependencies and runs the tests as the root of that system
# (virtualisation "null": the copy is the test bed).
run_autopkgtest() {
  fresh_copy
  copy_packages "$1" "$root/root/packages" &&
    in_root sh -c 'apt-get update -q >/dev/null &&
      DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends autopkgtest >/dev/null' &&
    timed "autopkgtest on the packages" in_root sh -c \
      'autopkgtest --output-dir /root/autopkgtest /root/packages/credits_*.changes -- null'
}

make_pristine
if [ -n "$only_packages" ]; then
  say "autopkgtest on the packages in $only_packages, in a fresh copy; its output goes to $base/autopkgtest.log"
  run_autopkgtest "$only_packages" >"$base/autopkgtest.log" 2>&1 || fail "autopkgtest failed; see $base/autopkgtest.log"
  grep -h "^$me: autopkgtest" "$base/autopkgtest.log" || true
  exit 0
fi
failed=0
rm -rf "$packages"
say "run 1 of 3: as root, in a fresh copy; its output goes to $base/root.log"
run_as_root >"$base/root.log" 2>&1 || failed=1
say "run 2 of 3: as a user with sudo, in a fresh copy; its output goes to $base/user.log"
run_as_user >"$base/user.log" 2>&1 || failed=1
if [ -e "$packages" ]; then
  say "run 3 of 3: autopkgtest on the packages of run 1, in a fresh copy; its output goes to $base/autopkgtest.log"
  run_autopkgtest "$packages" >"$base/autopkgtest.log" 2>&1 || failed=1
else
  say "run 3 of 3 left out: run 1 made no packages"
fi
grep -h "^$me: \(as \|autopkgtest on\)" "$base/root.log" "$base/user.log" "$base/autopkgtest.log" 2>/dev/null || true
[ "$failed" -eq 0 ] || fail "a step failed; see $base/root.log, $base/user.log and $base/autopkgtest.log"
say "all five passed"
