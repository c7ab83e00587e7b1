#!/usr/bin/env bash
# Checks the Debian package's contents and its dependencies.
#   package_test.sh PACKAGE_DIR
set -euo pipefail
deb=$(ls "$1"/*.deb)
contents=$(dpkg-deb --contents "$deb")
for path in ./usr/bin/quorastel ./usr/bin/quorastel-trace ./usr/lib/quorastel/quorastel-trace-png.so \
    ./usr/share/applications/org.quorastel.Quorastel.desktop \
    ./usr/share/metainfo/org.quorastel.Quorastel.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/org.quorastel.Quorastel.svg \
    ./usr/share/icons/hicolor/256x256/apps/org.quorastel.Quorastel.png \
    ./usr/share/doc/quorastel/copyright ./usr/share/doc/quorastel/changelog.gz \
    ./usr/share/doc/quorastel/teacher-guide.de.md ./usr/share/doc/quorastel/teacher-guide.en.md \
    ./usr/share/man/man1/quorastel.1.gz ./usr/share/man/man1/quorastel-trace.1.gz \
    ./usr/share/man/de/man1/quorastel.1.gz \
    ${QUORASTEL_WITH_WEB:+./usr/share/quorastel/quorastel.html}; do
    grep -q " $path\$" <<<"$contents" || { echo "$path missing from $deb" >&2; exit 1; }
done
# No maintainer scripts: with none, `apt-get remove` removes the package
# entirely instead of leaving it behind in state "rc".
control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | sort | tr '\n' ' ')
[[ $control == "control md5sums " ]] || { echo "unexpected control files: $control" >&2; exit 1; }
depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
for library in libqt6widgets6 libqt6gui6 libqt6core6; do
    grep -q "$library" <<<"$depends" || { echo "$deb does not depend on $library" >&2; exit 1; }
done
