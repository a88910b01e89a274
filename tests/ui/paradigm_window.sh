#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program under a private X server on the shipped reading: looks up "annos" and
# opens its paradigm by a double-click on the entry and by F6, switches its headings with F5 in
# either window, closes it with Escape; then the same for "dicit", a verb of the text, while the
# reading goes on beside it; with a shots folder given, the two tables' pictures go there.
# Usage: paradigm_window.sh path/to/quarvel [shots folder]
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/../.." && pwd)
# shellcheck source=../support/xvfb.sh
source "$here/../support/xvfb.sh"
shots=${2:-}

start_xvfb 1280x1024
data="$work/data"
mkdir -p "$data"
cp "$top"/data/{quarvel.txt,quahdwds.dat,qualex.txt,quaforms.dat,preface.doc} "$data/"
start_reader "$data"
continue_reading

# The paragraph by the prompt, Alt+E.
go_to() {
    local prompt
    xdotool windowfocus --sync "$main" key alt+e
    prompt=$(window '^Quarvel$')
    xdotool windowfocus --sync "$prompt" type "$1"
    xdotool key Return
    window "Capitulum  $1\$" >/dev/null
}

# Looks up the word that follows the given number of word steps from the start of the Latin
# text: selected by the keyboard, Enter; waits for it on the clipboard.
look_up() {
    local steps=$1 word=$2 clipboard= i
    click_main 30 30
    xdotool windowfocus --sync "$main" key ctrl+Home
    xdotool key --delay 20 $(for i in $(seq 1 "$steps"); do printf 'ctrl+Right '; done)
    xdotool key ctrl+shift+Right Return
    for i in $(seq 1 100); do
        clipboard=$(xclip -o -selection clipboard 2>/dev/null || true)
        [ "${clipboard% }" = "$word" ] && return 0
        sleep 0.05
    done
    fail "looked up '$clipboard', expected '$word'"
}

# Fails unless the paradigm window lies beside the reading window (no pixel of one over the
# other), on the screen, and
# unless its table is whole: the strips of the window along its right and bottom edges hold no
# glyph pixel (text is black, the grid and the blank are light).
beside() {
    local m p shot dark
    read -r -a m <<<"$(frame_and_client "$main")"
    read -r -a p <<<"$(frame_and_client "$1")"
    if [ "${p[0]}" -lt $((m[0] + m[2])) ] && [ $((p[0] + p[2])) -gt "${m[0]}" ] &&
        [ "${p[1]}" -lt $((m[1] + m[3])) ] && [ $((p[1] + p[3])) -gt "${m[1]}" ]; then
        fail "the paradigm window (${p[*]}) covers the reading window (${m[*]})"
    fi
    [ "${p[0]}" -ge 0 ] && [ $((p[0] + p[2])) -le 1280 ] && [ $((p[1] + p[3])) -le 1024 ] ||
        fail "the paradigm window runs off the screen: ${p[*]}"
    shot="$work/beside.png"
    import -window "$1" "$shot"
    for strip in "6x$((p[3] - 40))+$((p[2] - 14))+36" "$((p[2] - 20))x6+10+$((p[3] - 14))"; do
        dark=$(convert "$shot" -crop "$strip" +repage -colorspace Gray -format '%[fx:minima.intensity]' info:)
        awk -v d="$dark" 'BEGIN { exit !(d > 0.4) }' ||
            fail "text runs into the edge of the paradigm window ($strip: darkest $dark)"
    done
}

shoot() {
    if [ -n "$shots" ]; then
        sleep 0.5
        import -window "$1" "$shots/$2"
    fi
}

# One headword's paradigm: by a double-click on the first entry of the definition box (24, 296
# px), F5 there and in the reading window, Escape; then by F6 in the reading window, Escape.
paradigm_of() {
    local latin=$1 english=$2 shot=$3 paradigm
    click_main 100 303 --repeat 2 --delay 50
    paradigm=$(window "$latin")
    beside "$paradigm"
    shoot "$paradigm" "$shot"
    xdotool windowfocus --sync "$paradigm" key F5
    window "$english" >/dev/null
    xdotool windowfocus --sync "$main" key F5
    window "$latin" >/dev/null
    xdotool windowfocus --sync "$paradigm" key Escape
    gone "$latin"
    xdotool windowfocus --sync "$main" key F6
    paradigm=$(window "$latin")
    beside "$paradigm"
    xdotool windowfocus --sync "$paradigm" key Escape
    gone "$latin"
}

go_to 2
look_up 56 annos
paradigm_of '^Paradigma: annus$' '^Paradigm: annus$' paradigm-noun.png

go_to 1
look_up 6 dicit
paradigm_of '^Paradigma: d.+c.+$' '^Paradigm: d.+c.+$' paradigm-verb.png

# The reading goes on while the window is open: a step forward, then the window still there.
xdotool windowfocus --sync "$main" key F6
paradigm=$(window '^Paradigma: d')
xdotool windowfocus --sync "$main" key alt+e
prompt=$(window '^Quarvel$')
xdotool windowfocus --sync "$prompt" type 3
xdotool key Return
window 'Capitulum  3$' >/dev/null
xdotool search --onlyvisible --name '^Paradigma: d' >/dev/null || fail "the step closed the paradigm window"

# A deponent (paragraph 2, "vagari") and fio (paragraph 4, "fieri") as well.
go_to 2
look_up 88 vagari
paradigm_of '^Paradigma: vagor$' '^Paradigm: vagor$' paradigm-deponent.png
go_to 4
look_up 92 fieri
paradigm_of '^Paradigma: f.+$' '^Paradigm: f.+$' paradigm-fio.png

# Beside the reading window made wide, and moved to the right of the screen: never over it.
for size in "900 500 0 0" "1100 700 0 0" "700 600 560 100"; do
    read -r width height x y <<<"$size"
    xdotool windowsize --sync "$main" "$width" "$height"
    xdotool windowmove --sync "$main" "$x" "$y"
    xdotool windowfocus --sync "$main" key F6
    paradigm=$(window '^Paradigma: f')
    beside "$paradigm"
    xdotool windowfocus --sync "$paradigm" key Escape
    gone '^Paradigma: f'
done

# Exit hides it with the reading window; Continue brings the reading back without it.
xdotool windowfocus --sync "$main" key F6
window '^Paradigma: f' >/dev/null
xdotool windowfocus --sync "$main" key alt+x
title=$(window '^Quarvel Dravonis$')
gone '^Paradigma: '
xdotool windowfocus --sync "$title" key alt+p
main=$(window 'Capitulum  4$')

# The about window's title follows F5 both ways while it is open.
xdotool windowfocus --sync "$main" key alt+d
about=$(window '^De hoc opere$')
xdotool windowfocus --sync "$main" key F5
[ "$(window '^About this work$')" = "$about" ] || fail "F5 did not retitle the about window"
xdotool windowfocus --sync "$main" key F5
[ "$(window '^De hoc opere$')" = "$about" ] || fail "F5 did not retitle the about window back"

exit_and_quit
echo "paradigm window run passed"
