#!/usr/bin/env bash
# Checks the manual pages: man formats them without a warning, they name the
# program's version, and every option that a program's --help lists is
# described in its page, the window's in English and in German.
#   man_pages_test.sh SOURCE_DIR BUILD_DIR VERSION
set -euo pipefail
source_dir=$1 build=$2 version=$3
command -v man >/dev/null || { echo "man-db missing" >&2; exit 77; }
pages=$source_dir/docs/man

for page in "$pages"/quorastel.1 "$pages"/de/quorastel.1 "$pages"/quorastel-trace.1; do
    # As lintian formats them.
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [[ -z $warnings ]] || { echo "$page: $warnings" >&2; exit 1; }
    grep -q "^\.TH .* \"Quorastel $version\"" "$page" ||
        { echo "$page does not name version $version in its .TH line" >&2; exit 1; }
done

# options_missing_from PAGE HELP_TEXT: prints each --option of the help text
# that the page does not mention.
options_missing_from() {
    local page_text option
    page_text=$(sed 's/\\-/-/g' "$1")
    for option in $(grep -oE -- '--[a-z][a-z-]*' <<<"$2" | sort -u); do
        grep -qe "$option\b" <<<"$page_text" || echo "$option"
    done
}

missing=$(options_missing_from "$pages/quorastel-trace.1" "$("$build/trace/quorastel-trace" --help)")
[[ -z $missing ]] || { echo "quorastel-trace.1 lacks: $missing" >&2; exit 1; }

help=$(QT_QPA_PLATFORM=offscreen timeout 5 "$build/ui/quorastel" --help) ||
    { echo "quorastel --help failed" >&2; exit 1; }
for page in "$pages"/quorastel.1 "$pages"/de/quorastel.1; do
    missing=$(options_missing_from "$page" "$help")
    [[ -z $missing ]] || { echo "$page lacks: $missing" >&2; exit 1; }
done
echo "manual pages are clean and describe every option"
