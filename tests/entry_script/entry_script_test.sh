#!/bin/sh
# entry_script_test.sh SCRIPT: runs the entry script SCRIPT (credits.sh) with
# a PATH of stand-ins only, as on a minimal Debian, and checks what it runs:
# which make target each word chooses, that make is installed (through sudo
# for a user) only when it is missing, and that an unknown word or a
# missing way to root stops it before anything runs.
#
# The stand-ins record each call in one log: `apt-get` and `sudo` their
# arguments (apt-get also DEBIAN_FRONTEND), `make` its arguments and the
# folder it was started in. `id -u` answers as the case says, so the cases
# do not depend on who runs the suite.
set -u
# The install calls set it themselves.
unset DEBIAN_FRONTEND
# apt's locks are not looked at: no lock file is there.
export CREDITS_APT_LOCKS=/nonexistent/lock

script=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
repository=$(dirname "$script")
work=$(mktemp -d -t credits-entry.XXXXXX)
trap 'rm -rf "$work"' EXIT

passed=0
failed=0

# make_stand_ins DIR UID HAS_SUDO HAS_MAKE INSTALL_WORKS
make_stand_ins() {
  bin=$1/bin
  mkdir -p "$bin"
  # What tools/install_packages.sh uses besides the stand-ins.
  for tool in dirname env bash cat mktemp paste rm sed sort stat sleep; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
  log=$1/log
  : >"$log"
  printf '#!/bin/sh\necho %s\n' "$2" >"$bin/id"
  # make counts as missing whenever it is not on the PATH.
  printf '#!/bin/sh\nexit 1\n' >"$bin/dpkg-query"
  cat >"$1/make" <<STAND_IN
#!/bin/sh
echo "make \$* (in \$(pwd))" >>"$log"
STAND_IN
  cat >"$bin/apt-get" <<STAND_IN
#!/bin/sh
echo "apt-get \$* (DEBIAN_FRONTEND=\${DEBIAN_FRONTEND:-})" | sed 's/Timeout=[0-9]*/Timeout=N/' >>"$log"
case "\$*" in
  *install*make*)
    [ "$5" = yes ] || exit 100
    /bin/cp "$1/make" "$bin/make" ;;
esac
STAND_IN
  if [ "$3" = yes ]; then
    printf '#!/bin/sh\necho "sudo $*" | sed "s/Timeout=[0-9]*/Timeout=N/" >>"%s"\nexec "$@"\n' "$log" >"$bin/sudo"
  fi
  if [ "$4" = yes ]; then /bin/cp "$1/make" "$bin/make"; fi
  /bin/chmod +x "$bin"/* "$1/make"
}

# check NAME UID HAS_SUDO HAS_MAKE INSTALL_WORKS EXPECTED_STATUS EXPECTED_LOG
#   EXPECTED_STDERR_PART WORD...
check() {
  name=$1 uid=$2 sudo=$3 make=$4 install=$5 status=$6 expected=$7 error=$8
  shift 8
  dir=$work/$passed-$failed
  make_stand_ins "$dir" "$uid" "$sudo" "$make" "$install"
  actual_status=0
  (cd "$work" && PATH=$dir/bin "$script" "$@") >"$dir/out" 2>"$dir/err" || actual_status=$?
  actual=$(cat "$dir/log")
  if [ "$actual_status" = "$status" ] && [ "$actual" = "$expected" ] &&
    { [ -z "$error" ] || grep -qF -- "$error" "$dir/err"; }; then
    passed=$((passed + 1))
    echo "ok - $name"
  else
    failed=$((failed + 1))
    echo "not ok - $name"
    echo "  exit status $actual_status, expected $status"
    echo "  calls:"; sed 's/^/    /' "$dir/log"
    echo "  expected:"; echo "$expected" | sed 's/^/    /'
    echo "  stderr:"; sed 's/^/    /' "$dir/err"
  fi
}

in_repo="(in $repository)"
update="apt-get -o DPkg::Lock::Timeout=N update -q (DEBIAN_FRONTEND=noninteractive)"
install_make="apt-get -o DPkg::Lock::Timeout=N install -y -q make (DEBIAN_FRONTEND=noninteractive)"

check "run with make present runs make run and installs nothing" \
  0 no yes yes 0 "make run $in_repo" "" run
check "test with make present runs make test" \
  0 no yes yes 0 "make test $in_repo" "" test
check "as root without make, installs make, then runs make test" \
  0 no no yes 0 "$update
$install_make
make test $in_repo" "" test
check "as a user without make, installs make through sudo" \
  1000 yes no yes 0 "sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=N update -q
$update
sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=N install -y -q make
$install_make
make run $in_repo" "" run
check "as a user with make, needs no sudo" \
  1000 yes yes yes 0 "make test $in_repo" "" test
check "as a user with neither make nor sudo, says how to go on and runs nothing" \
  1000 no no yes 1 "" "run this as root, or install sudo first" test
check "a failed install of make stops before make" \
  0 no no no 100 "$update
$install_make" "" run
check "the other targets and make's own arguments pass through" \
  0 no yes yes 0 "make fuzz FUZZ_SECONDS=60 $in_repo" "" fuzz FUZZ_SECONDS=60
check "an unknown word is refused before anything runs" \
  0 no no yes 2 "" "unknown word 'build'" build
check "no word at all is refused with the usage" \
  0 no no yes 2 "" "usage:"
check "a make target that is no word of the script is refused" \
  0 no yes yes 2 "" "unknown word 'asan-test'" asan-test

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
