#!/usr/bin/env bash
# Installs the build into a temporary prefix, as a package would, and checks
# that the result is a valid desktop application that runs from there: the
# desktop entry without even a hint, the AppStream metadata with pedantic
# checks, and an icon in every size, each as large as its folder says.
#   install_test.sh BUILD_DIR ICON_SIZE...
set -euo pipefail
build=$1
shift
icon_sizes=("$@")
for tool in desktop-file-validate appstreamcli identify; do
    command -v $tool >/dev/null || { echo "$tool missing" >&2; exit 77; }
done

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

for program in quorastel quorastel-trace; do
    [[ -x $prefix/bin/$program ]] || { echo "bin/$program not installed" >&2; exit 1; }
    [[ -s $prefix/share/man/man1/$program.1.gz ]] || { echo "no manual page for $program" >&2; exit 1; }
done
[[ -s $prefix/share/man/de/man1/quorastel.1.gz ]] || { echo "no German manual page" >&2; exit 1; }
for language in de en; do
    [[ -s $prefix/share/doc/quorastel/teacher-guide.$language.md ]] ||
        { echo "no teacher's guide in $language" >&2; exit 1; }
done

id=org.quorastel.Quorastel
entry=$prefix/share/applications/$id.desktop
# It reports hints on the standard output, and succeeds with them.
messages=$(desktop-file-validate "$entry" 2>&1) || { echo "$messages" >&2; exit 1; }
[[ -z $messages ]] || { echo "$messages" >&2; exit 1; }
grep -qx 'Categories=Education;Physics;' "$entry"
grep -qx 'Exec=quorastel %f' "$entry"
grep -qx "Icon=$id" "$entry"
# In German, the program's own language, and in English.
grep -qx 'Comment\[en\]=Simulation of the 270° bending magnet of a medical linear accelerator' "$entry"
grep -q '^Keywords\[en\]=' "$entry"
# The metadata with the desktop entry and the icons that it names. The id's
# capital letter draws a pedantic note, which does not fail the check.
appstreamcli validate-tree --pedantic --no-net "$prefix"

icons=$prefix/share/icons/hicolor
for size in "${icon_sizes[@]}"; do
    icon=$icons/${size}x$size/apps/$id.png
    [[ -s $icon ]] || { echo "no $size x $size icon" >&2; exit 1; }
    [[ $(identify -format '%wx%h' "$icon") == "${size}x$size" ]] ||
        { echo "$icon is not $size x $size pixels" >&2; exit 1; }
done
[[ -s $icons/scalable/apps/$id.svg ]] || { echo "no scalable icon" >&2; exit 1; }

# The pictures are compiled in: the installed tracer needs nothing beside it
# but its picture-export module, which it finds from its own folder.
"$prefix/bin/quorastel-trace" | grep -q '^particle=3 steps=2337 end=286,493 stop=target$'
"$prefix/bin/quorastel-trace" --png "$prefix/scene.png" >/dev/null
[[ $(head -c 8 "$prefix/scene.png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] ||
    { echo "the installed tracer wrote no PNG" >&2; exit 1; }
if [[ -n ${QUORASTEL_WITH_WEB:-} ]]; then
    grep -q '<title>Quorastel</title>' "$prefix/share/quorastel/quorastel.html" ||
        { echo "the browser edition is not installed" >&2; exit 1; }
fi
echo "installed and valid: $prefix"
