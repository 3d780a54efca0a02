#!/usr/bin/env bash
# Builds the Debian package of these sources with dpkg-buildpackage:
#   tools/build_package.sh [OUT]        (OUT defaults to build/deb)
#
# dpkg-buildpackage writes what it makes into the parent folder of the
# sources it builds. So that nothing lands beside the checkout, it builds
# a copy of the sources, OUT/credits-VERSION, and the results land in OUT:
#   credits_VERSION_ARCH.deb         the programs, images, menu entry, manuals
#   credits-dbgsym_VERSION_ARCH.deb  their debugging symbols
#   credits_VERSION_ARCH.changes, .buildinfo
#   credits_VERSION_ARCH.build       the build's log
# OUT is emptied first, so that it holds one package only; the copy is
# removed once the build has succeeded.
#
# The build runs as many compiler jobs as the machine has cores (JOBS
# sets another number). CREDITS_WERROR=ON in the environment turns the
# compiler's warnings into errors (debian/rules).
set -euo pipefail

source=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$source/build/deb}")
jobs=${JOBS:-$(nproc)}

version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
upstream=${version%-*}
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
copy=$out/credits-$upstream
log=$out/credits_${version}_${arch}.build

rm -rf "$out"
mkdir -p "$copy"

# The sources without their history and without any CMake build folder
# (one holds a CMakeCache.txt, whatever its name), which also leaves out
# OUT when it is inside one. An OUT elsewhere in the checkout is left out
# by name.
exclude=()
case $out/ in
  "$source"/*) exclude=(--exclude="./${out#"$source"/}") ;;
esac
tar -C "$source" --exclude-vcs --exclude-tag-all=CMakeCache.txt "${exclude[@]}" -cf - . | tar -C "$copy" -xf -

echo "Building credits $version with $jobs jobs; log: $log"
if ! (cd "$copy" && DEB_BUILD_OPTIONS="parallel=$jobs ${DEB_BUILD_OPTIONS:-}" \
        dpkg-buildpackage -b -us -uc) > "$log" 2>&1; then
  tail -n 60 "$log" >&2
  echo "dpkg-buildpackage failed; the whole log is $log, the sources it built $copy" >&2
  exit 1
fi
rm -rf "$copy"
ls -1 "$out"
