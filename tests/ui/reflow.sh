#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program under a private X server on the shipped reading, zooms the text to 36
# points, and reads paragraph 1 line by line as the box lays it out: each line selected by the
# keyboard (Home, Shift+End) and looked up with Enter, which copies it to the clipboard. With the
# window made wide, no line but the last is one word (at the table's width a word as long as
# "sapientissimo," fills a line of its own, as it would in any prose); at either width the lines
# that the box joined copy with the file's own line ends, as before. Usage: reflow.sh quarvel
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/../.." && pwd)
# shellcheck source=../support/xvfb.sh
source "$here/../support/xvfb.sh"

start_xvfb
data="$work/data"
mkdir -p "$data"
cp "$top"/data/{quarvel.txt,quahdwds.dat,qualex.txt,preface.doc} "$data/"
start_reader "$data"
continue_reading

# From 9.75 points, 13 steps up reach 36; one more does nothing.
click_main 30 30
xdotool windowfocus --sync "$main" key --delay 30 $(for _ in $(seq 1 14); do printf 'ctrl+plus '; done)

# The clipboard once it differs from the text given, or the text itself after two seconds.
changed_from() {
    local now i
    for i in $(seq 1 40); do
        now=$(xclip -o -selection clipboard 2>/dev/null || true)
        [ "$now" != "$1" ] && { printf '%s' "$now"; return 0; }
        sleep 0.05
    done
    printf '%s' "$1"
}

# Reads the lines of paragraph 1 as the box lays them out into lines[], and counts in joined those
# that copy a line end of the file.
read_lines() {
    local n line last=
    lines=()
    joined=0
    xdotool windowfocus --sync "$main" key ctrl+Home
    for n in $(seq 1 80); do
        printf 'x' | xclip -selection clipboard
        xdotool key Home shift+End Return
        line=$(changed_from x)
        [ "$line" = x ] && break # the last line was selected again: Down went nowhere
        [ "$line" = "$last" ] && break
        case "$line" in *$'\n'*) joined=$((joined + 1)) ;; esac
        lines+=("$line")
        last=$line
        xdotool key End Down
    done
    [ "${#lines[@]}" -ge 12 ] || fail "$1: read ${#lines[@]} lines of paragraph 1, expected at least its 12"
    [ "$joined" -gt 0 ] || fail "$1: no line copied a line end of the file: nothing was joined"
}

read_lines "at the table's width"
xdotool windowsize --sync "$main" 1000 600
sleep 0.3
read_lines "1000 px wide"
for i in $(seq 0 $((${#lines[@]} - 2))); do
    words=$(tr -s ' \r\n' '\n\n\n' <<<"${lines[$i]}" | grep -c .)
    [ "$words" -gt 1 ] || fail "at 36 points, 1000 px wide, line $((i + 1)) is one word: '${lines[$i]}'"
done
exit_and_quit
echo "reflow run passed: ${#lines[@]} lines at 36 points, $joined of them across a line end of the file"
