#!/bin/sh
# install_packages_test.sh SCRIPT: runs the package installer SCRIPT
# (tools/install_packages.sh) with stand-ins for dpkg-query, apt-get, sudo
# and id, so no package is installed, and checks which packages it counts
# as missing, how it reaches root, and how it waits for a busy apt: the
# apt locks are files of the test's own (CREDITS_APT_LOCKS), held by a
# real flock process.
#
# The stand-ins record each call in one log: apt-get its arguments (apt's
# lock timeout, which counts down, as N), sudo its arguments. dpkg-query
# answers the state the case gives each package.
set -u

script=$1
work=$(mktemp -d -t credits-install.XXXXXX)
holder=
release_lock() {
  [ -z "$holder" ] && return
  kill "$holder" 2>/dev/null
  wait "$holder" 2>/dev/null
  holder=
}
trap 'release_lock; rm -rf "$work"' EXIT

passed=0
failed=0

# The script sees the stand-ins and the few tools it uses, and nothing else
# of the machine's: a real sudo or apt-get must never be reached.
mkdir "$work/tools"
for tool in bash cat env mktemp paste rm sed sleep sort stat; do ln -s "$(command -v "$tool")" "$work/tools/$tool"; done

# make_stand_ins DIR UID HAS_SUDO STATES: STATES is "package=state ...".
# The stand-ins are shell scripts, so /bin/sh is all they need.
make_stand_ins() {
  bin=$1/bin
  mkdir -p "$bin"
  log=$1/log
  : >"$log"
  printf '#!/bin/sh\necho %s\n' "$2" >"$bin/id"
  cat >"$bin/dpkg-query" <<STAND_IN
#!/bin/sh
for package; do :; done
for entry in $4; do
  if [ "\${entry%%=*}" = "\$package" ]; then printf '%s' "\${entry#*=}"; exit 0; fi
done
echo "dpkg-query: no packages found matching \$package" >&2
exit 1
STAND_IN
  cat >"$bin/apt-get" <<STAND_IN
#!/bin/sh
echo "apt-get \$* (DEBIAN_FRONTEND=\${DEBIAN_FRONTEND:-})" | sed 's/Timeout=[0-9]*/Timeout=N/' >>"$log"
STAND_IN
  if [ "$3" = yes ]; then
    printf '#!/bin/sh\necho "sudo $1 $2 ..." >>"%s"\nexec "$@"\n' "$log" >"$bin/sudo"
  fi
  chmod +x "$bin"/*
}

# check NAME UID HAS_SUDO STATES EXPECTED_STATUS EXPECTED_LOG EXPECTED_STDOUT
#   EXPECTED_STDERR PACKAGE...: the outputs are matched whole, after
#   PID is put for the lock holder's process number.
check() {
  name=$1 uid=$2 sudo=$3 states=$4 status=$5 expected=$6 out=$7 err=$8
  shift 8
  dir=$work/$passed-$failed
  make_stand_ins "$dir" "$uid" "$sudo" "$states"
  actual_status=0
  PATH=$dir/bin:$work/tools CREDITS_APT_LOCKS="$work/lock-frontend $work/lists-lock" \
    "$script" "$@" >"$dir/out" 2>"$dir/err" || actual_status=$?
  actual=$(cat "$dir/log")
  actual_out=$(sed "s/process $holder (/process PID (/" "$dir/out")
  actual_err=$(sed "s/process $holder (/process PID (/" "$dir/err")
  if [ "$actual_status" = "$status" ] && [ "$actual" = "$expected" ] &&
    [ "$actual_out" = "$out" ] && [ "$actual_err" = "$err" ]; then
    passed=$((passed + 1))
    echo "ok - $name"
  else
    failed=$((failed + 1))
    echo "not ok - $name"
    echo "  exit status $actual_status, expected $status"
    echo "  calls:"; echo "$actual" | sed 's/^/    /'
    echo "  expected:"; echo "$expected" | sed 's/^/    /'
    echo "  stdout:"; echo "$actual_out" | sed 's/^/    /'
    echo "  expected:"; echo "$out" | sed 's/^/    /'
    echo "  stderr:"; echo "$actual_err" | sed 's/^/    /'
    echo "  expected:"; echo "$err" | sed 's/^/    /'
  fi
}

# hold_lock FILE SECONDS: a process (flock) that holds FILE locked for
# SECONDS, or until release_lock ends it. Its command gets neither the
# lock nor any of the test's output, so nothing it leaves holds either.
hold_lock() {
  : >"$1"
  flock --exclusive --close "$1" sleep "$2" </dev/null >/dev/null 2>&1 &
  holder=$!
  until grep -q "^[0-9]*: FLOCK .* $holder " /proc/locks; do sleep 0.1; done
}

update="apt-get -o DPkg::Lock::Timeout=N update -q (DEBIAN_FRONTEND=noninteractive)"
install="apt-get -o DPkg::Lock::Timeout=N install -y -q"

check "every state of an installed package counts, so nothing runs" \
  0 no "a=installed b=triggers-pending c=triggers-awaited" 0 "" "" "" a b c
check "what is not installed whole is installed, the rest left alone" \
  0 no "a=installed b=half-configured c=config-files d=not-installed e=unpacked" 0 "$update
$install b c d e f (DEBIAN_FRONTEND=noninteractive)" "Installing: b c d e f" "" a b c d e f
check "a user installs through sudo" \
  1000 yes "a=not-installed" 0 "sudo env DEBIAN_FRONTEND=noninteractive ...
$update
sudo env DEBIAN_FRONTEND=noninteractive ...
$install a (DEBIAN_FRONTEND=noninteractive)" "Installing: a" "" a
check "a user without sudo is told what is missing and how to go on" \
  1000 no "a=installed b=not-installed" 1 "" "" \
  "install_packages.sh: these packages are missing and installing them needs root: b (run this as root, or install sudo first)" a b

hold_lock "$work/lists-lock" 2
APT_LOCK_TIMEOUT=60 check "a busy apt is waited for, and said once" \
  0 no "a=not-installed" 0 "$update
$install a (DEBIAN_FRONTEND=noninteractive)" "Installing: a
apt is busy ($work/lists-lock, held by process PID (flock)): waiting up to 60 s for it to finish" "" a
release_lock

hold_lock "$work/lock-frontend" 60
APT_LOCK_TIMEOUT=2 check "apt busy past the wait fails in one line naming the holder" \
  0 no "a=not-installed" 1 "" "Installing: a
apt is busy ($work/lock-frontend, held by process PID (flock)): waiting up to 2 s for it to finish" \
  "install_packages.sh: apt is still busy after 2 s ($work/lock-frontend, held by process PID (flock)); run this again once it has finished" a
APT_LOCK_TIMEOUT=2 check "nothing missing needs no lock" \
  0 no "a=installed" 0 "" "" "" a

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
