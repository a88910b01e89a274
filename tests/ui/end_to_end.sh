#!/usr/bin/env bash
# Runs the real program under a private X server, in a folder of small data files: start,
# Continue, steps, a jump, a lookup through the clipboard, F5, the about window, Exit and Quit;
# then a start in a folder without data files. Usage: end_to_end.sh path/to/quarvel
set -u

program=$(realpath "$1")
work=$(mktemp -d)
xvfb_pid=
reader_pid=

cleanup() {
    [ -n "$reader_pid" ] && kill "$reader_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Waits for a visible window whose name matches the pattern and puts its id into $found.
window() {
    found=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n1)
    [ -n "$found" ] || fail "no visible window named /$1/"
}

# Waits until no visible window's name matches the pattern.
gone() {
    local i
    for i in $(seq 1 200); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.05
    done
    fail "window /$1/ is still on show"
}

# Runs the program in the folder in the background.
start_reader() {
    (cd "$1" && exec "$program") &
    reader_pid=$!
}

# Waits for the program to end and checks its exit status.
expect_exit() {
    local status
    wait "$reader_pid"
    status=$?
    reader_pid=
    [ "$status" -eq "$1" ] || fail "exit status $status, expected $1"
}

# A private X server on a free display; Xvfb writes the display number it took.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 200); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb

# The data files: 21 paragraphs, an index and a lexicon of two headwords, a preface.
data="$work/data"
mkdir "$data"
for n in $(seq 1 21); do
    printf 'Nota capituli %s.\r\n#\r\nGallia est omnis divisa in partes %s.\r\n*\r\n' "$n" "$n"
done >"$data/quarvel.txt"
printf 'gallia\r\n/gallia/galliae/\r\nomnis\r\n/omnis/omne/\r\n' >"$data/quahdwds.dat"
printf 'gallia, -ae, f.: Gaul\r\nomnis, -e: all\r\n' >"$data/qualex.txt"
printf 'Praefatio.\r\nFinis.\r\n' >"$data/preface.doc"

start_reader "$data"

# The title window comes first, alone.
window '^Quarvel Dravonis$'
title=$found
if xdotool search --onlyvisible --name 'Capitulum' >/dev/null 2>&1; then
    fail "the main window is on show at start-up"
fi

# Continue, by a click on ContinueButton (6000, 5280 twips: 400, 352 px).
xdotool mousemove --window "$title" 420 368 click 1
window 'Capitulum  1$'
main=$found
gone '^Quarvel Dravonis$'

# The client area lies below the menu bar; ForButton at 408, 352 px, RevButton at 32, 352.
height=$(xdotool getwindowgeometry --shell "$main" | sed -n 's/^HEIGHT=//p')
menu=$((height - 393))
[ "$menu" -gt 0 ] || fail "the main window is $height px high, no room for its menu bar"
xdotool mousemove --window "$main" 436 $((menu + 366)) click 1
window 'Capitulum  2$'
xdotool mousemove --window "$main" 436 $((menu + 366)) click 1
window 'Capitulum  3$'
xdotool mousemove --window "$main" 60 $((menu + 366)) click 1
window 'Capitulum  2$'

# A jump through the paragraph prompt (Alt+E: "&Elige Capitulum...").
xdotool windowfocus --sync "$main" key alt+e
window '^Quarvel$'
prompt=$found
xdotool windowfocus --sync "$prompt" type 7
xdotool key Return
window 'Capitulum  7$'

# A double-click on the first word of the Latin text puts it on the clipboard.
xdotool mousemove --window "$main" 40 $((menu + 26)) click --repeat 2 --delay 50 1
clipboard=
for _ in $(seq 1 100); do
    clipboard=$(xclip -o -selection clipboard 2>/dev/null)
    [ "$clipboard" = "Gallia" ] && break
    sleep 0.05
done
[ "$clipboard" = "Gallia" ] || fail "the clipboard holds '$clipboard', expected 'Gallia'"

# F5 switches to English: the about item is now "&About this work", and so is the new window.
xdotool windowfocus --sync "$main" key F5
xdotool windowfocus --sync "$main" key alt+a
window '^About this work$'
about=$found
xdotool windowfocus --sync "$about" key x
gone '^About this work$'

# Exit ("E&xit") brings back the title window; Quit ("&Quit") ends the program.
xdotool windowfocus --sync "$main" key alt+x
window '^Quarvel Dravonis$'
title=$found
gone 'Capitulum'
xdotool windowfocus --sync "$title" key alt+q
expect_exit 0

# Without its data files the program shows what is missing and ends with status 1.
mkdir "$work/empty"
start_reader "$work/empty"
window '^Quarvel$'
message=$found
xdotool windowfocus --sync "$message" key Return
expect_exit 1

echo "end-to-end run passed"
