#!/usr/bin/env bash
# Builds the Debian package and checks its contents and its dependencies.
#   package_test.sh BUILD_DIR
set -euo pipefail
build=$1
command -v dpkg-shlibdeps >/dev/null || { echo "dpkg-dev missing" >&2; exit 77; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/*.deb)
contents=$(dpkg-deb --contents "$deb")
for path in ./usr/bin/quorastel ./usr/bin/quorastel-trace ./usr/lib/quorastel/quorastel-trace-png.so \
    ./usr/share/applications/quorastel.desktop ./usr/share/icons/hicolor/32x32/apps/quorastel.png; do
    grep -q " $path\$" <<<"$contents" || { echo "$path missing from $deb" >&2; exit 1; }
done
depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
for library in libqt6widgets6 libqt6gui6 libqt6core6; do
    grep -q "$library" <<<"$depends" || { echo "$deb does not depend on $library" >&2; exit 1; }
done
