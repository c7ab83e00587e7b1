#!/usr/bin/env bash
# The scalable icon shows the same picture as the drawn sizes: rendered by
# librsvg, as a desktop renders it, at each size that is drawn from the
# same vector shapes it differs from that PNG only in anti-aliasing, and at
# 32 pixels only by as much as pixel art differs from a smooth drawing.
#   icons_test.sh ICON_DIR ICON_SIZE...
set -euo pipefail
dir=$1
shift
for tool in rsvg-convert convert compare; do
    command -v $tool >/dev/null || { echo "$tool missing" >&2; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# difference A.png B.png: the root-mean-square difference of the two
# pictures over white, blurred by a pixel so that a line drawn half a pixel
# aside counts little, from 0 (equal) to 1.
difference() {
    convert "$1" -background white -alpha remove -alpha off -blur 0x1 "$work/a.png"
    convert "$2" -background white -alpha remove -alpha off -blur 0x1 "$work/b.png"
    # compare prints "ABSOLUTE (NORMALISED)" and fails when the two differ.
    compare -metric RMSE "$work/a.png" "$work/b.png" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p' || true
}

status=0
for size in "$@"; do
    ((size >= 32)) || continue # pixel art, hinted to the pixel grid
    limit=0.02
    ((size > 32)) || limit=0.05
    rsvg-convert --width "$size" --height "$size" "$dir/quorastel.svg" -o "$work/svg-$size.png"
    rmse=$(difference "$work/svg-$size.png" "$dir/quorastel-$size.png")
    echo "$size x $size: difference $rmse (at most $limit)"
    awk -v d="$rmse" -v l="$limit" 'BEGIN { exit !(d != "" && d <= l) }' || status=1
done
exit $status
