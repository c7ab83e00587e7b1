#!/usr/bin/env bash
# Installs the build into a temporary prefix, as a package would, and checks
# that the result is a valid desktop application that runs from there.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$1
command -v desktop-file-validate >/dev/null || { echo "desktop-file-validate missing" >&2; exit 77; }

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

for program in quorastel quorastel-trace; do
    [[ -x $prefix/bin/$program ]] || { echo "bin/$program not installed" >&2; exit 1; }
done
entry=$prefix/share/applications/quorastel.desktop
desktop-file-validate "$entry"
grep -qx 'Categories=Education;Science;Physics;' "$entry"
grep -qx 'Exec=quorastel' "$entry"
grep -qx 'Icon=quorastel' "$entry"
icon=$prefix/share/icons/hicolor/32x32/apps/quorastel.png
[[ -s $icon ]] || { echo "icon not installed" >&2; exit 1; }

# The pictures are compiled in: the installed tracer needs nothing beside it
# but its picture-export module, which it finds from its own folder.
"$prefix/bin/quorastel-trace" | grep -q '^particle=3 steps=2337 end=286,493 stop=target$'
"$prefix/bin/quorastel-trace" --png "$prefix/scene.png" >/dev/null
[[ $(head -c 8 "$prefix/scene.png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] ||
    { echo "the installed tracer wrote no PNG" >&2; exit 1; }
echo "installed and valid: $prefix"
