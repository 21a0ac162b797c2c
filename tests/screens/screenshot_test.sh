#!/usr/bin/env bash
# Starts the real program under Xvfb, takes a screenshot of the main window and of the
# complete report (Preview) in English, switches the language box to Hindi with the
# keyboard and takes both again, and checks that no picture is blank and that switching
# the language changed the screen.
#   screenshot_test.sh PROGRAM OUTPUT_DIR
set -euo pipefail
program="$1"
out="$2"
mkdir -p "$out"
rm -f "$out"/*.png

if [ -z "${ORI9_INSIDE_XVFB:-}" ]; then
    export ORI9_INSIDE_XVFB=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

# The program runs from a copy of its folder with a client store of its own, so the
# client list has clients to show and the developer's own store is left alone.
bin=$(dirname "$program")
copy=$(mktemp -d)
cp "$program" "$copy/"
cp -r "$bin/data" "$copy/data"
mkdir -p "$copy/Data"
cp "$bin/Data/Baby" "$copy/Data/Baby"
"$bin/ori9-cli" clients add --store "$copy/Data" --name "RAM KUMAR" --dob 11/11/1999 \
    --add1 "12 Park Street" --add3 "Kolkata" --today 01/12/2026 >/dev/null
"$bin/ori9-cli" clients add --store "$copy/Data" --name "SUNITA SHARMA" --dob 04/07/1982 \
    --add1 "8 Mall Road" --add2 "Civil Lines" --add3 "Kanpur" --today 05/12/2026 >/dev/null
"$bin/ori9-cli" clients add --store "$copy/Data" --name "ANIL MEHTA" --dob 23/01/1968 \
    --add1 "44 Ring Road" --add3 "New Delhi" --today 10/12/2026 >/dev/null
program="$copy/$(basename "$program")"
"$program" &
pid=$!
trap 'kill -9 $pid 2>/dev/null || true; rm -rf "$copy"' EXIT

# Waits until a window whose title holds the text appears, and prints its id.
wait_for_window() {
    local id=""
    for _ in $(seq 1 60); do
        id=$(xdotool search --name "$1" 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return
        fi
        sleep 0.25
    done
    echo "no window \"$1\" appeared" >&2
    exit 1
}

window=$(wait_for_window "ORI-9 Numerology 2.0")
sleep 1.5
xdotool mousemove --window "$window" 400 300
xdotool windowfocus --sync "$window" 2>/dev/null || true
import -window "$window" "$out/main-window-english.png"

# Ctrl+V is Preview: the complete report opens; Ctrl+M closes it again.
report_shot() {
    xdotool key --clearmodifiers ctrl+v
    local report
    report=$(wait_for_window "COMPLETE PREDICTIONS FOR YOUR BIRTH NUMBER")
    sleep 1
    import -window "$report" "$out/report-$1.png"
    xdotool key --clearmodifiers ctrl+m
    sleep 0.5
    # Without a window manager nobody hands the focus back to the main window.
    xdotool windowfocus --sync "$window" 2>/dev/null || true
}
report_shot english

# The client list (File > Open) and the baby-name finder (the Baby Names button, Alt+A).
screen_shot() { # KEYS TITLE NAME
    xdotool key --clearmodifiers $1
    local screen
    screen=$(wait_for_window "$2")
    sleep 1
    import -window "$screen" "$out/$3.png"
    # Without a window manager the new window does not get the keyboard by itself.
    xdotool windowfocus --sync "$screen" 2>/dev/null || true
    xdotool key --clearmodifiers ctrl+m
    sleep 1 # the main window repaints where the screen stood
    xdotool windowfocus --sync "$window" 2>/dev/null || true
}
screen_shot "alt+f o" "Open Menu" client-list
screen_shot "alt+a" "Baby Names As First Alpha" baby-names

# Ctrl+L goes to the language box; "h" picks Hindi from its list; Tab leaves the box.
xdotool key --clearmodifiers ctrl+l
sleep 0.3
xdotool key h
xdotool key Tab
sleep 2
import -window "$window" "$out/main-window-hindi.png"
report_shot hindi

for shot in main-window-english main-window-hindi report-english report-hindi; do
    colours=$(convert "$out/$shot.png" -format '%k' info:)
    echo "$shot: $colours colours"
    if [ "$colours" -lt 64 ]; then
        echo "the $shot screenshot looks blank" >&2
        exit 1
    fi
done
difference=$(compare -metric AE "$out/main-window-english.png" "$out/main-window-hindi.png" null: 2>&1 || true)
echo "pixels that differ: $difference"
if [ "${difference%%.*}" -lt 1000 ]; then
    echo "switching to Hindi changed nothing on the screen" >&2
    exit 1
fi
