#!/usr/bin/env bash
# Builds the Debian source package and the binary packages of these
# sources with dpkg-buildpackage:
#   tools/build_package.sh [OUT]        (OUT defaults to build/deb)
#
# The source package is of format 3.0 (quilt): an upstream tarball of the
# sources without debian/, which the script makes, and debian/ in a
# tarball of its own (README.md says why). dpkg-buildpackage writes what it
# makes into the parent folder of the sources it builds, and looks for the
# upstream tarball there. So that nothing lands beside the checkout, it
# builds a copy of the sources, OUT/credits-VERSION, and the results land
# in OUT:
#   credits_VERSION.orig.tar.xz            the upstream tarball
#   credits_VERSION-REV.debian.tar.xz      debian/
#   credits_VERSION-REV.dsc                the source package's description
#   credits_VERSION-REV_ARCH.deb           the dialog program, images, menu entry
#   credits-render_VERSION-REV_ARCH.deb    the renderer and video exporter
#   credits-dbgsym_..., credits-render-dbgsym_...   their debugging symbols
#   credits_VERSION-REV_ARCH.changes, .buildinfo
#   credits_VERSION-REV_ARCH.build         the build's log
# OUT is emptied first, so that it holds one build only; the copy is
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

# The upstream tarball: the copy without debian/, the same bytes from the
# same sources whoever makes it and wherever (names sorted, owners, modes
# and times fixed, the time the changelog's).
orig=$out/credits_$upstream.orig.tar.xz
tar -C "$out" --exclude="credits-$upstream/debian" --sort=name --format=posix \
  --pax-option=exthdr.name=%d/PaxHeaders/%f,delete=atime,delete=ctime \
  --mtime="@$(dpkg-parsechangelog -l "$source/debian/changelog" -S Timestamp)" \
  --owner=0 --group=0 --numeric-owner --mode=u+rw,go=rX,go-w \
  -cf - "credits-$upstream" | xz -T1 >"$orig.part"
mv "$orig.part" "$orig"

echo "Building credits $version, source and binaries, with $jobs jobs; log: $log"
if ! (cd "$copy" && DEB_BUILD_OPTIONS="parallel=$jobs ${DEB_BUILD_OPTIONS:-}" \
        dpkg-buildpackage -us -uc) > "$log" 2>&1; then
  tail -n 60 "$log" >&2
  echo "dpkg-buildpackage failed; the whole log is $log, the sources it built $copy" >&2
  exit 1
fi
rm -rf "$copy"
ls -1 "$out"
