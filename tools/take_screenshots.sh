#!/usr/bin/env bash
# Takes the README's screenshots of the real program on a virtual X server:
# the window with the paths of a dispersed beam, and the info page.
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
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work
mkdir -p "$out"

# A German desktop, as in the classroom: the read-out takes a decimal comma.
LC_ALL=de_DE.UTF-8 "$program" &
pid=$!
wid=$(xdotool search --sync --onlyvisible --name '^Quorastel$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$wid")"
sleep 0.5

click() { # X Y [xdotool click options]
    xdotool mousemove $((X + $1)) $((Y + $2)) click "${@:3}" 1
}
# The layout without the window's spare area: picture and both panels.
crop() { import -window root -depth 8 -crop "1009x673+$X+$Y" +repage "$out/$1"; }

# The widest velocity dispersion: the dispersion slider's right arrow, 80
# clicks of 3 thousandths each. Every click runs the beam.
click $((736 + 16 + 233 - 6)) $((8 + 128 + 6)) --repeat 80 --delay 20
sleep 0.5
crop window.png

# Info, then back.
click $((8 + 872 + 41)) $((584 + 24 + 12))
sleep 0.5
crop info-page.png
click $((8 + 456 + 41)) $((8 + 616 + 12))
echo "wrote $out/window.png and $out/info-page.png"
