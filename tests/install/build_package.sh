#!/usr/bin/env bash
# Builds the Debian package into an empty folder.
#   build_package.sh BUILD_DIR PACKAGE_DIR
set -euo pipefail
build=$1 out=$2
command -v dpkg-shlibdeps >/dev/null || { echo "dpkg-dev missing" >&2; exit 77; }
rm -rf "$out"
mkdir -p "$out"
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
rm -rf "$out/_CPack_Packages"
ls "$out"/*.deb
