#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program under Xvfb with a window manager, which puts a frame and a title bar
# around the main window and the about window: each frame's outer corner must be where the
# layout table puts the window (Left and Top, in twips of 15 to the pixel), and its client area
# the table's size. The title window has no frame. Usage: frame_placement.sh path/to/quarvel
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../support/xvfb.sh
source "$here/../support/xvfb.sh"

start_xvfb
start_window_manager
data="$work/data"
good_data "$data"
start_reader "$data"

# Checks a window against "X Y WIDTH HEIGHT" in pixels; a height of * is not checked.
expect_place() {
    local name=$1 id=$2 want=$3 got
    got=$(frame_and_client "$id")
    # The window manager may place and frame a window a moment after it is mapped.
    for _ in $(seq 1 40); do
        [[ "$got" == ${want/\*/*} ]] && break
        sleep 0.05
        got=$(frame_and_client "$id")
    done
    [[ "$got" == ${want/\*/*} ]] || fail "$name: frame corner and client size $got, expected $want"
    echo "$name: $got"
}

title=$(window '^Quarvel Dravonis$')
expect_place "title window" "$title" "56 39 520 416"

xdotool windowactivate --sync "$title" key alt+p
main=$(window 'Capitulum  1$')
# Left 795, Top 915; the client area 7800 x 5895 below the menu bar.
expect_place "main window" "$main" "53 61 520 *"
height=$(frame_and_client "$main" | cut -d' ' -f4)
[ "$height" -gt 393 ] || fail "main window: $height px high, no room for its menu bar"

xdotool windowactivate --sync "$main" key alt+d
about=$(window '^De hoc opere$')
# Left 1905, Top 885; the client area 7560 x 6210.
expect_place "about window" "$about" "127 59 504 414"

xdotool windowactivate --sync "$about" key x
gone '^De hoc opere$'
xdotool windowactivate --sync "$main" key alt+x
title=$(window '^Quarvel Dravonis$')
xdotool windowactivate --sync "$title" key alt+d
wait_reader
[ "$status" -eq 0 ] || fail "the program ended with status $status on Quit"
echo "frame placement passed"
