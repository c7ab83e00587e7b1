#!/usr/bin/env bash
# The real program on a virtual X server, driven by the mouse and the
# keyboard like a user: Start draws the beam's paths over the picture; on
# the info page the keys reach none of the controls under it; dragging the
# field strength's thumb moves the paths, Info shows the info picture over
# the whole working area and Zurück brings the paths back, and Ende ends the
# program with status 0. Then, started with --zoom auto, the window fills
# the screen, and F5 draws paths one picture pixel wide. Started with a
# magnet picture of one's own, the window names it in its title and F5
# draws the paths that quorastel-trace draws over the same file; started
# with a file that is no picture, it shows the built-in magnet and a
# message; started with a named pipe whose writer never writes, it shows
# at once, and Ctrl+Q ends it while it waits for the pipe. All that in
# German; started under LANGUAGE=en, the window is English, and its info
# page is the English picture.
#
#   window_e2e.sh PATH/TO/quorastel PATH/TO/info.bmp PATH/TO/quorastel-trace \
#                 PATH/TO/info_en.bmp
#
# Needs xvfb-run, xdotool and ImageMagick (import, convert, compare);
# exits with 77 (skipped) where one is missing.
set -euo pipefail

usage="usage: window_e2e.sh PATH/TO/quorastel PATH/TO/info.bmp PATH/TO/quorastel-trace PATH/TO/info_en.bmp"
program=${1:?$usage}
infoPicture=${2:?$usage}
tracer=${3:?$usage}
englishInfoPicture=${4:?$usage}

for tool in xvfb-run xdotool import convert compare; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done

# Start a virtual X server and run the rest of this script on it.
if [[ -z ${QUORASTEL_E2E_ON_XVFB:-} ]]; then
    export QUORASTEL_E2E_ON_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

work=$(mktemp -d)
pid=
cleanup() {
    if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work # private to this run, as Qt wants it
export LANGUAGE=de            # the German window, whatever this machine's language

failures=0
checks=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The screen as an 8-bit PNG (without -depth 8 ImageMagick writes 16 bits).
shot() { import -window root -depth 8 "$work/$1.png"; }

# The colour of the screen shot's pixel at window point (x, y), as #RRGGBB.
colour() {
    convert "$work/$1.png" -crop "1x1+$((WX + $2))+$((WY + $3))" -depth 8 txt:- |
        awk 'NR == 2 { print $3 }'
}

expect() { # SHOT X Y COLOUR WHAT
    checks=$((checks + 1))
    local got
    got=$(colour "$1" "$2" "$3")
    [[ $got == "$4" ]] || fail "$5: window pixel ($2, $3) is $got, not $4"
}

expect_same() { # IMAGE IMAGE WHAT
    checks=$((checks + 1))
    local differing
    differing=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
    [[ $differing == 0 ]] || fail "$3 ($differing pixels differ)"
}

# Waits until the window's pixel (x, y) has the colour; leaves the shot.
wait_for() { # SHOT X Y COLOUR
    local tries
    for tries in $(seq 50); do
        shot "$1"
        [[ $(colour "$1" "$2" "$3") == "$4" ]] && return 0
        sleep 0.1
    done
    return 1
}

# Starts the program with ARGUMENTS and finds its window, the largest whose
# title matches TITLE (a regular expression; a message box may share it):
# sets pid, wid and the window's place and size WX, WY, WIDTH, HEIGHT. No
# window manager on this server maximises it, but its place is not assumed.
start_titled() { # TITLE ARGUMENTS...
    local title=$1 window largest=0
    shift
    "$program" "$@" &
    pid=$!
    xdotool search --sync --onlyvisible --name "$title" >/dev/null
    sleep 0.3 # for a message box that follows the window
    for window in $(xdotool search --onlyvisible --name "$title"); do
        eval "$(xdotool getwindowgeometry --shell "$window")"
        if ((WIDTH * HEIGHT > largest)); then
            largest=$((WIDTH * HEIGHT)) wid=$window WX=$X WY=$Y W=$WIDTH H=$HEIGHT
        fi
    done
    WIDTH=$W HEIGHT=$H
    echo "window $wid at $WX,$WY, ${WIDTH}x$HEIGHT"
}
start() { start_titled '^Quorastel$' "$@"; }

# Waits up to five seconds for the program to end, with status 0.
expect_ended() { # WHAT ENDED IT
    local status= tries
    for tries in $(seq 50); do
        if ! kill -0 "$pid" 2>/dev/null; then
            status=0
            wait "$pid" || status=$?
            break
        fi
        sleep 0.1
    done
    checks=$((checks + 1))
    if [[ -z $status ]]; then
        fail "$1 did not end the program"
    elif [[ $status -ne 0 ]]; then
        fail "$1 ended the program with status $status"
    fi
    pid=
}

# The colours of the paths, the picture's background, the panels, the
# window, the target and the magnets' fill.
BLUE='#0000FF' WHITE='#FFFFFF' PANEL='#3C3C3C' BACKGROUND='#414141' TARGET='#408080' SECTOR='#B8B8B8'

# Unmaximised, the window keeps its designed size.
start
[[ $WIDTH -ge 1001 && $HEIGHT -ge 665 ]] || fail "window ${WIDTH}x$HEIGHT cannot hold its layout"

# Picture coordinates are window coordinates less 8.
wait_for start 936 28 "$PANEL" || fail "the window was not painted"
expect start 936 28 "$PANEL" "slider panel"
expect start 28 624 "$PANEL" "button panel"
expect start 1050 700 "$BACKGROUND" "window"
expect start 250 505 "$TARGET" "target"
expect start 308 436 "$WHITE" "no path before Start"

# Start: the button's centre.
xdotool mousemove $((WX + 8 + 680 + 41)) $((WY + 584 + 24 + 12)) click 1
wait_for run 308 436 "$BLUE" || fail "Start drew no path"
# All five particles leave the accelerator along picture row 428 ...
for x in 100 150 200 250 300 350 400 450; do
    expect run $((x + 8)) 436 "$BLUE" "path along row 428"
done
# ... and, bent through the three sectors, end in the target at (286, 493).
for y in 300 350 400 450 493; do
    expect run 294 $((y + 8)) "$BLUE" "path down to the target"
done
expect run 250 505 "$TARGET" "target under the path"
expect run 936 28 "$PANEL" "slider panel after Start"

# Info, then Tab and End on the page: the keys must not reach the sliders
# under it, so Zurück brings back the start-up paths.
crop="720x570+$((WX + 8))+$((WY + 8))"
convert "$work/run.png" -crop "$crop" +repage "$work/start-up.png"
xdotool windowfocus --sync "$wid"
xdotool mousemove $((WX + 8 + 872 + 41)) $((WY + 584 + 24 + 12)) click 1
wait_for covered 12 14 "$PANEL" || fail "Info did not cover the picture"
xdotool key --delay 50 Tab Tab End Tab End Tab End Tab End
xdotool mousemove $((WX + 8 + 456 + 41)) $((WY + 8 + 616 + 12)) click 1
wait_for uncovered 308 436 "$BLUE" || fail "Zurück did not bring the paths back"
sleep 0.2
shot uncovered
convert "$work/uncovered.png" -crop "$crop" +repage "$work/uncovered-picture.png"
expect_same "$work/start-up.png" "$work/uncovered-picture.png" \
    "keys on the info page changed the paths"

# Find the field strength's thumb on its scroll bar (window 752,72, 233 x 12):
# the longest run of pixels along its middle row that differ from the
# track's most common colour, between the arrow buttons.
convert "$work/run.png" -crop "209x1+$((WX + 752 + 12))+$((WY + 72 + 6))" -depth 8 txt:- |
    awk 'NR > 1 { print $3 }' >"$work/track.txt"
groove=$(sort "$work/track.txt" | uniq -c | sort -rn | awk 'NR == 1 { print $2 }')
read -r thumbStart thumbEnd < <(awk -v groove="$groove" '
    $1 != groove { if (start < 0) start = NR; if (NR - start > best) { best = NR - start; from = start; to = NR } }
    $1 == groove { start = -1 }
    BEGIN { start = -1; best = -1 }
    END { print from - 1, to - 1 }' "$work/track.txt")
thumbX=$((WX + 752 + 12 + (thumbStart + thumbEnd) / 2))
thumbY=$((WY + 72 + 6))
echo "thumb at track pixels $thumbStart..$thumbEnd"

# Drag it to the right by real button and motion events.
convert "$work/run.png" -crop "$crop" +repage "$work/before.png"
xdotool mousemove "$thumbX" "$thumbY" mousedown 1
for step in 1 2 3 4 5 6; do
    xdotool mousemove_relative -- 2 0
    sleep 0.05
done
xdotool mouseup 1
sleep 0.3
shot dragged
convert "$work/dragged.png" -crop "$crop" +repage "$work/after.png"
checks=$((checks + 1))
changed=$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)
[[ $changed =~ ^[0-9]+$ && $changed -gt 100 ]] ||
    fail "dragging the field strength's thumb did not move the paths ($changed pixels changed)"
expect dragged 308 436 "$BLUE" "straight start of the moved paths"
echo "dragging changed $changed pixels of the picture"

# Info: the page covers the picture and both panels with the info picture.
xdotool mousemove $((WX + 8 + 872 + 41)) $((WY + 584 + 24 + 12)) click 1
wait_for info 12 14 "$PANEL" || fail "Info did not cover the picture"
convert "$work/info.png" -crop "988x577+$((WX + 8 + 3))+$((WY + 8 + 16))" +repage "$work/shown.png"
expect_same "$work/shown.png" "$infoPicture" "the info page does not show the info picture"
expect info 12 660 "$PANEL" "info page where the button panel was"
expect info 998 12 "$PANEL" "info page where the slider panel was"

# Zurück: the page goes and the paths of the current settings come back.
xdotool mousemove $((WX + 8 + 456 + 41)) $((WY + 8 + 616 + 12)) click 1
wait_for back 308 436 "$BLUE" || fail "Zurück did not bring the paths back"
convert "$work/back.png" -crop "$crop" +repage "$work/back-picture.png"
expect_same "$work/after.png" "$work/back-picture.png" "after Zurück the picture area differs from before Info"
expect back 936 28 "$PANEL" "slider panel after Zurück"

# Ende: the program ends with status 0.
xdotool mousemove $((WX + 8 + 776 + 41)) $((WY + 584 + 24 + 12)) click 1
expect_ended Ende

# --zoom auto: the largest step of 0.25 at which the layout fits this
# 1280 x 1024 screen is 1.25. No window manager maximises the window here;
# its normal bounds, 1.25 times too large for the screen, are kept on it.
start --zoom auto
checks=$((checks + 1))
[[ $WX -ge 0 && $WY -ge 0 && $((WX + WIDTH)) -le 1280 && $((WY + HEIGHT)) -le 1024 &&
    $WIDTH -ge 1252 ]] || fail "the zoomed window does not fill the screen"
# Window points scale by 1.25: the slider panel's (936, 28) lies at (1170, 35).
wait_for zoomed 1170 35 "$PANEL" || fail "the zoomed window was not painted"
expect zoomed 400 632 "$TARGET" "zoomed target at window point (320, 506)"
xdotool windowfocus --sync "$wid" key F5
# Picture row 428, window row 436, covers screen rows 545 (545.0 to 546.25).
wait_for zoomed-run 385 545 "$BLUE" || fail "F5 drew no path in the zoomed window"
for x in 200 385 500; do
    expect zoomed-run "$x" 545 "$BLUE" "zoomed path along row 428"
    expect zoomed-run "$x" 544 "$WHITE" "zoomed path one picture pixel wide, above"
    expect zoomed-run "$x" 546 "$WHITE" "zoomed path one picture pixel wide, below"
done
xdotool key ctrl+q
expect_ended Ctrl+Q

# A magnet of one's own, a field block below the centre, as a teacher may
# draw it and save as PNG: the title names it, and F5 draws over it the
# paths that the tracer draws over the same file.
convert -size 720x570 xc:white -fill 'rgb(184,184,184)' -draw 'rectangle 400,300 600,520' \
    -define png:color-type=2 "$work/Block.png"
"$tracer" --picture "$work/Block.png" --png "$work/traced.png" >/dev/null ||
    fail "the tracer cannot draw over the magnet"
start_titled '^Quorastel – Block\.png$' "$work/Block.png"
wait_for own 936 28 "$PANEL" || fail "the window with its own magnet was not painted"
expect own 308 436 "$WHITE" "no path over the magnet before F5"
expect own 408 307 "$WHITE" "above the magnet's corner at picture point (400, 300)"
expect own 408 308 "$SECTOR" "the magnet's corner at picture point (400, 300)"
expect own 308 158 "$WHITE" "no built-in sector at picture point (300, 150)"
xdotool windowfocus --sync "$wid" key F5
wait_for own-run 308 436 "$BLUE" || fail "F5 drew no path over the magnet"
sleep 0.2
shot own-run
convert "$work/own-run.png" -crop "720x570+$((WX + 8))+$((WY + 8))" +repage "$work/own-picture.png"
expect_same "$work/own-picture.png" "$work/traced.png" \
    "the paths over the magnet differ from the tracer's over the same file"
xdotool key ctrl+q
expect_ended "Ctrl+Q with a magnet of one's own"

# A file that is no picture: the window shows the built-in magnet, with a
# message over it that Return closes; F5 then runs as at start-up.
echo "B = 2,011" >"$work/notes.txt"
start "$work/notes.txt"
checks=$((checks + 1))
windows=$(xdotool search --onlyvisible --name '^Quorastel$' | wc -l)
[[ $windows -eq 2 ]] || fail "a file that is no picture gave $windows windows, not the window and a message"
wait_for refused 936 28 "$PANEL" || fail "the window behind the message was not painted"
expect refused 308 158 "$SECTOR" "the built-in magnet's upper-left sector at picture point (300, 150)"
xdotool key Return
sleep 0.3
checks=$((checks + 1))
windows=$(xdotool search --onlyvisible --name '^Quorastel$' | wc -l)
[[ $windows -eq 1 ]] || fail "Return did not close the message ($windows windows)"
xdotool windowfocus --sync "$wid" key F5
wait_for refused-run 308 436 "$BLUE" || fail "F5 drew no path after the message"
for y in 350 450 493; do
    expect refused-run 294 $((y + 8)) "$BLUE" "the built-in magnet's path down to the target"
done
xdotool key ctrl+q
expect_ended "Ctrl+Q after a refused file"

# `mkfifo m.png; (exec sleep 30 > m.png) &`: the pipe is read on a thread
# of its own, so the window shows and answers at once.
mkfifo "$work/m.png"
(exec sleep 30 >"$work/m.png") &
writer=$!
start "$work/m.png"
wait_for piped 936 28 "$PANEL" || fail "the window waiting for a pipe was not painted"
xdotool windowfocus --sync "$wid" key ctrl+q
expect_ended "Ctrl+Q while the window waits for a pipe"
kill "$writer" 2>/dev/null || true

# The user's language: English, as LANGUAGE asks, info page and all.
LANGUAGE=en_GB:en
start
wait_for english 936 28 "$PANEL" || fail "the English window was not painted"
xdotool windowfocus --sync "$wid" key F1
wait_for english-info 12 14 "$PANEL" || fail "F1 did not show the English info page"
sleep 0.2
shot english-info
convert "$work/english-info.png" -crop "988x577+$((WX + 8 + 3))+$((WY + 8 + 16))" +repage \
    "$work/english-shown.png"
expect_same "$work/english-shown.png" "$englishInfoPicture" \
    "under LANGUAGE=en the info page is not the English picture"
xdotool key ctrl+q
expect_ended "Ctrl+Q in English"
LANGUAGE=de

echo "$((checks - failures)) passed, $failures failed"
[[ $failures -eq 0 ]]
