#!/usr/bin/env bash
# install_packages.sh PACKAGE...: installs those of the Debian packages
# that are not installed yet (through sudo when not root); nothing is
# reinstalled, and with nothing missing nothing runs.
#
# A package counts as installed in every state dpkg gives one whose files
# are in place, triggers pending or awaited included: while another
# install runs, a package installed long before can stand at
# "triggers-pending" for a while.
#
# apt may be busy with something else (an unattended upgrade, another
# install). Then this waits for its locks, saying once who holds them, for
# up to APT_LOCK_TIMEOUT seconds (300, as long as apt's own lock timeout
# is set to below), and fails with one line naming the holder if they are
# still held. CREDITS_APT_LOCKS replaces the list of lock files (tests).
set -euo pipefail

APT_LOCK_TIMEOUT=${APT_LOCK_TIMEOUT:-300}
read -r -a locks <<<"${CREDITS_APT_LOCKS:-/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock}"
me=${0##*/}

fail() {
  echo "$me: $*" >&2
  exit 1
}

present_states='^(installed|triggers-pending|triggers-awaited)$'
missing_packages() {
  local package state
  for package in "$@"; do
    state=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) || state=
    [[ $state =~ $present_states ]] || echo "$package"
  done
}

# "process PID (NAME)" for each process that holds a lock on FILE, as the
# kernel lists them: fcntl locks, as apt takes them, and flock ones.
lock_holders() {
  local file=$1 major minor inode
  [ -e "$file" ] || return 0
  read -r major minor inode < <(stat -L -c '%Hd %Ld %i' "$file") || return 0
  local key
  key=$(printf '%02x:%02x:%s' "$major" "$minor" "$inode")
  local pid
  # A line of /proc/locks: "N: TYPE ADVISORY WRITE PID MAJ:MIN:INODE START END";
  # waiters have "->" after N and are not holders.
  while read -r _ type _ _ pid where _; do
    [ "$type" = "->" ] && continue
    [ "$where" = "$key" ] || continue
    [ "$pid" -gt 0 ] 2>/dev/null || continue
    echo "process $pid ($(cat "/proc/$pid/comm" 2>/dev/null || echo '?'))"
  done </proc/locks
}

# The first lock that someone holds, and who: "FILE, held by process ...".
held_lock() {
  local file holders
  for file in "${locks[@]}"; do
    holders=$(lock_holders "$file" | sort -u | paste -sd ',' | sed 's/,/, /g')
    if [ -n "$holders" ]; then
      echo "$file, held by $holders"
      return
    fi
  done
}

fail_busy() {
  fail "apt is still busy after ${APT_LOCK_TIMEOUT} s ($1); run this again once it has finished"
}

deadline=$((SECONDS + APT_LOCK_TIMEOUT))
said_waiting=no
wait_for_apt() {
  local held
  while held=$(held_lock) && [ -n "$held" ]; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      fail_busy "$held"
    fi
    if [ "$said_waiting" = no ]; then
      echo "apt is busy ($held): waiting up to ${APT_LOCK_TIMEOUT} s for it to finish"
      said_waiting=yes
    fi
    sleep 1
  done
}

# Runs apt-get once apt is free. A lock taken between the look and apt's
# start is waited for by apt itself, for the time left; a failure of apt
# while a lock is held is said in one line.
apt() {
  wait_for_apt
  local left=$((deadline - SECONDS)) errors status=0 held
  [ "$left" -gt 0 ] || left=1
  errors=$(mktemp -t credits-apt.XXXXXX)
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout="$left" "$@" 2>"$errors" || status=$?
  held=$(held_lock)
  if [ "$status" -ne 0 ] && [ -n "$held" ]; then
    rm -f "$errors"
    fail_busy "$held"
  fi
  cat "$errors" >&2
  rm -f "$errors"
  return "$status"
}

missing=$(missing_packages "$@" | paste -sd ' ')
[ -n "$missing" ] || exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  fail "these packages are missing and installing them needs root: $missing (run this as root, or install sudo first)"
fi

echo "Installing: $missing"
apt update -q
# shellcheck disable=SC2086 # one argument a package
apt install -y -q $missing
