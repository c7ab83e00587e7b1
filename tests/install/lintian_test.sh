#!/usr/bin/env bash
# Runs Debian's package checker on the package: any error or warning fails;
# informational tags are listed, with their explanations.
#   lintian_test.sh PACKAGE_DIR
set -euo pipefail
command -v lintian >/dev/null || { echo "lintian missing" >&2; exit 77; }
deb=$(ls "$1"/*.deb)
# --no-cfg: no user's or machine's configuration changes what is reported.
options=(--no-cfg --info --display-info --fail-on error,warning)
# As root (the CI machine), lintian warns about its own privileges.
[[ $(id -u) -ne 0 ]] || options+=(--allow-root)
lintian "${options[@]}" "$deb"
echo "lintian: no error and no warning in $(basename "$deb")"
