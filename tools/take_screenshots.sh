#!/usr/bin/env bash
# Takes the README's screenshots of the real program on a virtual X server:
# the window with the paths of a dispersed beam, and the info page's two
# pages, in German (window.png, info-page.png, info-page-2.png) and in
# English (window-en.png, info-page-en.png, info-page-2-en.png); the same
# beam in the linac view, the layout with its side panel as a screen of
# 1280 x 720 pixels shows it (linac-window.png); and two experiments with
# their task cards and screens beside the picture, the single 90-degree
# sector and the 270-degree magnet at the same dispersion
# (single-sector.png, three-sectors.png).
#
#   tools/take_screenshots.sh [PATH/TO/quorastel] [OUTPUT DIRECTORY]
#
# Needs xvfb-run, xdotool and ImageMagick.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=${1:-$root/build/ui/quorastel}
out=${2:-$root/docs}

if [[ -z ${QUORASTEL_SCREENSHOTS_ON_XVFB:-} ]]; then
    export QUORASTEL_SCREENSHOTS_ON_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$program" "$out"
fi

work=$(mktemp -d)
pid=
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work
mkdir -p "$out"

click() { # X Y [xdotool click options]
    xdotool mousemove $((X + $1)) $((Y + $2)) click "${@:3}" 1
}
# The layout without the window's spare area: picture and both panels.
crop() { import -window root -depth 8 -crop "1009x673+$X+$Y" +repage "$out/$1"; }

# shoot LANGUAGE LOCALE SUFFIX: the two pictures of a desktop in LANGUAGE
# and LOCALE, named with SUFFIX.
shoot() {
    LANGUAGE=$1 LC_ALL=$2 "$program" &
    pid=$!
    wid=$(xdotool search --sync --onlyvisible --name '^Quorastel$' | head -n 1)
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    sleep 0.5

    # The widest velocity dispersion: the dispersion slider's right arrow, 80
    # clicks of 3 thousandths each. Every click runs the beam.
    click $((736 + 16 + 233 - 6)) $((8 + 128 + 6)) --repeat 80 --delay 20
    sleep 0.5
    crop "window$3.png"

    # Info, its second page, then back twice.
    click $((8 + 872 + 41)) $((584 + 24 + 12))
    sleep 0.5
    crop "info-page$3.png"
    click $((8 + 797 + 86)) $((8 + 616 + 12))
    sleep 0.5
    crop "info-page-2$3.png"
    click $((8 + 456 + 41)) $((8 + 616 + 12))
    click $((8 + 456 + 41)) $((8 + 616 + 12))
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "wrote $out/window$3.png, $out/info-page$3.png and $out/info-page-2$3.png"
}

# side_panel FILE ARGUMENTS...: the window started with ARGUMENTS, in
# German, the layout with its side panel shown.
side_panel() {
    local file=$1
    shift
    LANGUAGE=de LC_ALL=de_DE.UTF-8 "$program" "$@" &
    pid=$!
    wid=$(xdotool search --sync --onlyvisible --name '^Quorastel$' | head -n 1)
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    # The layout with the side panel: 1269 x 665 and the margin round it.
    import -window root -depth 8 -crop "1277x673+$X+$Y" +repage "$out/$file"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "wrote $out/$file"
}

# A German desktop, as in the classroom, and an English one.
shoot de de_DE.UTF-8 ''
shoot en C.UTF-8 -en
# The linac view at 6 MeV with the widest dispersion and some divergence.
side_panel linac-window.png --energy 6 --dispersion 0.24 --divergence 0.05
side_panel single-sector.png --experiment single-sector
side_panel three-sectors.png --experiment achromatic
