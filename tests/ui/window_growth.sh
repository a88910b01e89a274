#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program under a private X server with a window manager, enlarges and shrinks the
# reading window and zooms its reading font, and measures the boxes and buttons on screen: at the
# table's size they are where the table puts them; larger, the text box takes the extra width and
# height, the definition box the extra width, and the buttons keep their places beside the boxes;
# smaller, the window stays at the table's size; Ctrl+plus enlarges the text within the same box
# and Ctrl+0 brings back exactly what was shown. Usage: window_growth.sh path/to/quarvel
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../support/xvfb.sh
source "$here/../support/xvfb.sh"

start_xvfb
start_window_manager
data="$work/data"
good_data "$data"
# A long entry, for a definition box with more lines than it shows.
printf 'gallia, -ae, f.: Gaul, the land between the Rhine, the Alps, the Pyrenees and the Ocean, divided into three parts, where the Belgae, the Aquitani and the Celts live\r\nomnis, -e: all\r\n' >"$data/qualex.txt"
start_reader "$data"
continue_reading

# The client area lies below the menu bar; the table's client area is 520 by 393 pixels.
size() { xdotool getwindowgeometry --shell "$main" | sed -n "s/^$1=//p"; }
menu=$(($(size HEIGHT) - 393))
[ "$(size WIDTH)" -eq 520 ] || fail "the reading window is $(size WIDTH) px wide, not 520"

shoot() { sleep 0.5; import -window "$main" "$work/$1.png"; }
# The runs of pixels other than the teal background along a row or a column of the client area,
# as "first-last" pairs: the controls that the line crosses.
runs() { # picture row|column at
    local crop
    if [ "$2" = row ]; then crop="$(size WIDTH)x1+0+$((menu + $3))"; else crop="1x$(($(size HEIGHT) - menu))+$3+$menu"; fi
    convert "$work/$1.png" -crop "$crop" +repage -depth 8 txt:- |
        awk -v axis="$2" 'NR > 1 {
            split($1, at, /[,:]/); p = (axis == "row") ? at[1] : at[2]
            other = ($3 != "#008080")
            if (other && start < 0) start = p
            if (!other && start >= 0) { printf "%d-%d ", start, p - 1; start = -1 }
        } BEGIN { start = -1 } END { if (start >= 0) printf "%d-%d ", start, p }'
}
expect_runs() { # what picture row|column at expected
    local seen
    seen=$(runs "$2" "$3" "$4")
    [ "$seen" = "$5" ] || fail "$1: $3 $4 crosses '$seen', expected '$5'"
}
# The text box's share of what the client area grew by in height: where its run down column 60
# ends, less where it ends at the table's size.
text_share() { # picture
    local first
    first=$(runs "$1" column 60 | cut -d' ' -f1)
    echo $((${first#*-} - 289))
}
# The boxes and buttons for a client area wider by $1 and taller by $2 pixels than the table's:
# the text box at 24, 16 (473 by 274), the splitter's bar below it (6 high, in the window's teal),
# the definition box at 296 (41 high), the buttons at 32, 192 and 408 (57, 113 and 57 wide) from
# 352 down. Of the extra height the text takes the larger part, the definition box the rest.
expect_layout() { # what picture wider taller
    local w=$3 h=$4 t
    t=$(text_share "$2")
    [ "$t" -ge $((h / 2)) ] && [ "$t" -le "$h" ] || fail "$1: the text box took $t of $h px"
    expect_runs "$1" "$2" row $((16 + (274 + t) / 2)) "$((24))-$((24 + 472 + w)) "
    expect_runs "$1" "$2" row $((296 + h + 20)) "$((24))-$((24 + 472 + w)) "
    expect_runs "$1" "$2" column 60 "16-$((289 + t)) $((296 + t))-$((336 + h)) $((352 + h))-$((380 + h)) "
    expect_runs "$1" "$2" row $((352 + h + 12)) \
        "32-88 $((192 + w / 2))-$((304 + w / 2)) $((408 + w))-$((464 + w)) "
}

shoot table
expect_layout "at the table's size" table 0 0

xdotool windowsize --sync "$main" 820 $((393 + menu + 250))
shoot larger
[ "$(size WIDTH)" -eq 820 ] || fail "the window did not grow: $(size WIDTH) px wide"
expect_layout "enlarged by 300 by 250" larger 300 250

xdotool windowsize "$main" 300 200
shoot smaller
[ "$(size WIDTH)x$(size HEIGHT)" = "520x$((393 + menu))" ] ||
    fail "made smaller, the window is $(size WIDTH)x$(size HEIGHT), not the table's 520x$((393 + menu))"
expect_layout "made smaller" smaller 0 0

# The reading font: three steps larger, the same box, more of it dark with the larger letters;
# Ctrl+0 gives back the very pixels of the table's font.
box() { convert "$work/$1.png" -crop 460x270+30+$((menu + 22)) +repage "$work/$1-box.png"; }
dark() { convert "$work/$1-box.png" -threshold 50% -negate -format '%[fx:mean*w*h]' info:; }
box smaller
xdotool windowfocus --sync "$main" key ctrl+plus ctrl+plus ctrl+plus
shoot zoomed
box zoomed
expect_layout "zoomed" zoomed 0 0
before=$(dark smaller)
after=$(dark zoomed)
awk -v b="$before" -v a="$after" 'BEGIN { exit !(a > b * 1.2) }' ||
    fail "three steps larger, the text box holds $after dark pixels, against $before before"
xdotool windowfocus --sync "$main" key ctrl+0
shoot reset
box reset
difference=$(compare -metric AE "$work/smaller-box.png" "$work/reset-box.png" null: 2>&1 || true)
[ "${difference%% *}" = 0 ] || fail "after Ctrl+0 the text box differs in $difference pixels"
# The splitter's bar (at 290 to 295 of the client area at the table's size): dragged 60 px up by
# the mouse, the definition box begins 60 px higher; then Tab from the text reaches the bar, and
# three presses of Down move it 24 px down again.
lexbox_top() { shoot "$1"; runs "$1" column 60 | cut -d' ' -f2 | cut -d- -f1; }
[ "$(lexbox_top bar0)" -eq 296 ] || fail "the definition box begins at $(lexbox_top bar0), not 296"
xdotool mousemove --window "$main" 250 $((menu + 292)) mousedown 1
xdotool mousemove --window "$main" 250 $((menu + 262))
xdotool mousemove --window "$main" 250 $((menu + 232)) mouseup 1
[ "$(lexbox_top bar1)" -eq 236 ] || fail "dragged, the definition box begins at $(lexbox_top bar1), not 236"
click_main 400 40
xdotool windowfocus --sync "$main" key Tab Down Down Down Tab  # the last Tab takes the focus frame off the bar
[ "$(lexbox_top bar2)" -eq 260 ] || fail "by the keys, the definition box begins at $(lexbox_top bar2), not 260"

# Every zoom step from 8 to 36 points, the definition box holding the long entry: at least two
# whole lines, and no glyph pixel in the two rows along its top edge and the row along its
# bottom edge (a whole last line may reach down to the row above that), where a line cut
# by the edge would show; the same after a turn of the wheel over the box scrolls it.
look_up_first_word
edges_clear() { # picture what
    local box top bottom row dark
    box=$(runs "$1" column 60 | cut -d' ' -f2)
    top=${box%-*}
    bottom=${box#*-}
    [ $((bottom - top)) -ge 30 ] || fail "$2: the definition box is $((bottom - top)) px high"
    for row in $((top + 1)) $((top + 2)) $((bottom - 1)); do
        dark=$(convert "$work/$1.png" -crop "440x1+30+$((menu + row))" +repage -colorspace Gray \
            -format '%[fx:minima.intensity]' info:)
        awk -v d="$dark" 'BEGIN { exit !(d > 0.5) }' ||
            fail "$2: a cut line shows along the definition box's edge (row $row, darkest $dark)"
    done
}
xdotool windowfocus --sync "$main" key ctrl+minus ctrl+minus ctrl+minus ctrl+minus
for step in $(seq 1 14); do
    shoot "zoom$step"
    edges_clear "zoom$step" "zoom step $step"
    xdotool mousemove --window "$main" 250 $((menu + 300)) click 5
    shoot "wheel$step"
    edges_clear "wheel$step" "zoom step $step, scrolled"
    xdotool windowfocus --sync "$main" key ctrl+plus
done

echo "window growth and zoom passed: $before dark pixels at the table's font, $after three steps up"
