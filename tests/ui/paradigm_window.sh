#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program under a private X server on the shipped reading: looks up "annos" and
# opens its paradigm by a double-click on the entry and by F6, switches its headings with F5 in
# either window, closes it with Escape; then the same for "dicit", a verb of the text, while the
# reading goes on beside it; then "fieri", which opens fio's table; with a shots folder given, the
# tables' pictures go there.
# Usage: paradigm_window.sh path/to/quarvel [shots folder]
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/../.." && pwd)
# shellcheck source=../support/xvfb.sh
source "$here/../support/xvfb.sh"
shots=${2:-}

start_xvfb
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

# Looks up the word by stepping word by word from the start of the Latin text, as look_up does,
# trying each number of steps from the first to the last given until the clipboard shows it.
look_up_word() {
    local least=$1 most=$2 word=$3 clipboard= steps i
    for steps in $(seq "$least" "$most"); do
        click_main 30 30
        xdotool windowfocus --sync "$main" key ctrl+Home
        xdotool key --delay 5 $(for i in $(seq 1 "$steps"); do printf 'ctrl+Right '; done)
        xdotool key ctrl+shift+Right Return
        for i in $(seq 1 20); do
            clipboard=$(xclip -o -selection clipboard 2>/dev/null || true)
            [ "${clipboard% }" = "$word" ] && return 0
            sleep 0.02
        done
    done
    fail "no '$word' within $least to $most word steps"
}

# Fails unless the paradigm window lies right of the reading window and on the screen.
beside() {
    local m p
    read -r -a m <<<"$(frame_and_client "$main")"
    read -r -a p <<<"$(frame_and_client "$1")"
    [ "${p[0]}" -gt $((m[0] + m[2])) ] || fail "the paradigm window (at ${p[0]}) covers the reading window (${m[0]} to $((m[0] + m[2])))"
    [ $((p[0] + p[2])) -le 1024 ] || fail "the paradigm window runs off the screen, to $((p[0] + p[2]))"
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

# fieri opens the paradigm of fio (the first entry), by F6, under its headword.
xdotool windowfocus --sync "$paradigm" key Escape
gone '^Paradigma: d'
go_to 4
look_up_word 84 100 fieri
xdotool windowfocus --sync "$main" key F6
paradigm=$(window '^Paradigma: fîô$')
beside "$paradigm"
shoot "$paradigm" paradigm-fio.png
xdotool windowfocus --sync "$paradigm" key Escape
gone '^Paradigma: fîô$'

exit_and_quit
echo "paradigm window run passed"
