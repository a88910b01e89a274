#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program under a private X server, in a folder of small data files: start,
# Continue, steps, a jump, a lookup through the clipboard, F5, the about window, Exit and Quit;
# then a start in a folder without data files. Usage: end_to_end.sh path/to/quarvel
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../support/xvfb.sh
source "$here/../support/xvfb.sh"

# Waits for the program to end and checks its exit status.
expect_exit() {
    wait_reader
    [ "$status" -eq "$1" ] || fail "exit status $status, expected $1"
}

start_xvfb
data="$work/data"
good_data "$data"
# Two more entries for "gallia": three lines, more than the definition box shows at once.
printf 'gallia2\r\n/gallia/\r\ngallia3\r\n/gallia/\r\n' >>"$data/quahdwds.dat"
printf 'gallia2, the second entry\r\ngallia3, the third entry\r\n' >>"$data/qualex.txt"

start_reader "$data"

# The title window comes first, alone.
title=$(window '^Quarvel Dravonis$')
if xdotool search --onlyvisible --name 'Capitulum' >/dev/null 2>&1; then
    fail "the main window is on show at start-up"
fi

# Continue, by a click on ContinueButton (6000, 5280 twips: 400, 352 px).
xdotool mousemove --window "$title" 420 368 click 1
main=$(window 'Capitulum  1$')
gone '^Quarvel Dravonis$'

# The client area lies below the menu bar; ForButton at 408, 352 px, RevButton at 32, 352.
height=$(xdotool getwindowgeometry --shell "$main" | sed -n 's/^HEIGHT=//p')
menu=$((height - 393))
[ "$menu" -gt 0 ] || fail "the main window is $height px high, no room for its menu bar"
xdotool mousemove --window "$main" 436 $((menu + 366)) click 1
window 'Capitulum  2$' >/dev/null
xdotool mousemove --window "$main" 436 $((menu + 366)) click 1
window 'Capitulum  3$' >/dev/null
xdotool mousemove --window "$main" 60 $((menu + 366)) click 1
window 'Capitulum  2$' >/dev/null

# A jump through the paragraph prompt (Alt+E: "&Elige Capitulum...").
xdotool windowfocus --sync "$main" key alt+e
prompt=$(window '^Quarvel$')
xdotool windowfocus --sync "$prompt" type 7
xdotool key Return
window 'Capitulum  7$' >/dev/null

# A double-click on the first word of the Latin text puts it on the clipboard.
xdotool mousemove --window "$main" 40 $((menu + 26)) click --repeat 2 --delay 50 1
clipboard=
for _ in $(seq 1 100); do
    clipboard=$(xclip -o -selection clipboard 2>/dev/null || true)
    [ "$clipboard" = "Gallia" ] && break
    sleep 0.05
done
[ "$clipboard" = "Gallia" ] || fail "the clipboard holds '$clipboard', expected 'Gallia'"

# The definition box (24, 296, 473 by 41 px) scrolls its three entries under the wheel.
shot() {
    import -window "$main" "$work/$1.png"
    convert "$work/$1.png" -crop 440x37+26+$((menu + 298)) +repage "$work/$1-box.png"
}
shot before
xdotool mousemove --window "$main" 200 $((menu + 316)) click 5
sleep 0.5
shot after
difference=$(compare -metric AE "$work/before-box.png" "$work/after-box.png" null: 2>&1 || true)
[ "${difference%% *}" != 0 ] || fail "the wheel did not scroll the definition box"

# A triple-click on the same word looks up no more than the double-click did.
sleep 1
xdotool mousemove --window "$main" 40 $((menu + 26)) click --repeat 3 --delay 50 1
sleep 0.5
clipboard=$(xclip -o -selection clipboard 2>/dev/null || true)
[ "$clipboard" = "Gallia" ] || fail "after a triple-click the clipboard holds '$clipboard'"

# F5 switches to English: the about item is now "&About this work", and so is the new window.
xdotool windowfocus --sync "$main" key F5
xdotool windowfocus --sync "$main" key alt+a
about=$(window '^About this work$')
# Delete reaches the window as the character 127, yet it types nothing: the window stays.
xdotool windowfocus --sync "$about" key Delete
sleep 0.3
xdotool search --onlyvisible --name '^About this work$' >/dev/null || fail "Delete hid the about window"
xdotool windowfocus --sync "$about" key x
gone '^About this work$'

# Exit ("E&xit") brings back the title window, where Enter presses the focused Continue and
# the reading window comes back where it was left.
xdotool windowfocus --sync "$main" key alt+x
title=$(window '^Quarvel Dravonis$')
gone 'Capitulum'
xdotool windowfocus --sync "$title" key Return
main=$(window 'Capitulum  7$')
gone '^Quarvel Dravonis$'

# Exit again; Quit ("&Quit") ends the program.
xdotool windowfocus --sync "$main" key alt+x
title=$(window '^Quarvel Dravonis$')
gone 'Capitulum'
xdotool windowfocus --sync "$title" key alt+q
expect_exit 0

# Without its data files, where no installed reading stands in for them either, the program
# shows what is missing from both places and ends with status 1.
if [ -f /usr/share/quarvel/quarvel.txt ]; then
    echo "the start without data files is left out: an installed reading stands in for them"
else
    mkdir "$work/empty"
    start_reader "$work/empty"
    message=$(window '^Quarvel$')
    said "quarvel.txt: the file is missing from the folder the program was started in ($work/empty) and from the installed reading (/usr/share/quarvel)"
    xdotool windowfocus --sync "$message" key Return
    expect_exit 1
fi

echo "end-to-end run passed"
