#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program under a private X server on the shipped reading and reads cells of the
# paradigm window back through the clipboard (Ctrl+C copies the current cell): the perfect system
# of fio with sum, the cells of nolo made with non, and the future infinitive of sum. Each
# headword is typed into the lookup field (Ctrl+L) and its table opened by F6; the current cell
# is then the form typed, and the arrow keys and Ctrl+Tab move from it.
# Usage: paradigm_cells.sh path/to/quarvel
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/../.." && pwd)
# shellcheck source=../support/xvfb.sh
source "$here/../support/xvfb.sh"

start_xvfb 1280x1024
export HOME="$work/home"
mkdir -p "$HOME"
data="$work/data"
mkdir -p "$data"
cp "$top"/data/{quarvel.txt,quahdwds.dat,qualex.txt,quaforms.dat,preface.doc} "$data/"
start_reader "$data"
continue_reading

# The word typed into the lookup field and looked up, then its paradigm opened by F6; prints the
# paradigm window's id. The title's pattern is written in ASCII: a system without a locale matches
# no long vowel.
open_paradigm() { # word title-pattern
    xdotool windowfocus --sync "$main" key ctrl+l
    local field
    field=$(window '^Quaere verbum$')
    xdotool windowfocus --sync "$field" key ctrl+a
    xdotool type "$1"
    xdotool key Return
    clipboard_is "$1"
    xdotool windowfocus --sync "$main" key F6
    window "$2"
}

# After the keys given, the current cell copied holds the text.
cell_is() { # window text keys...
    local paradigm=$1 text=$2
    shift 2
    if [ $# -gt 0 ]; then
        xdotool windowfocus --sync "$paradigm" key --delay 20 "$@"
    fi
    xdotool windowfocus --sync "$paradigm" key ctrl+c
    clipboard_is "$text"
}

paradigm=$(open_paradigm fio '^Paradigma: f.+$')
cell_is "$paradigm" 'fīō'
cell_is "$paradigm" 'factus sum' $(printf 'Down %.0s' $(seq 1 18))
cell_is "$paradigm" 'factī sumus' Down Down Down
xdotool windowfocus --sync "$paradigm" key Escape

paradigm=$(open_paradigm nolo '^Paradigma: n.+l.+$')
cell_is "$paradigm" 'nōlō'
cell_is "$paradigm" 'nōn vīs' Down
cell_is "$paradigm" 'nōn vult' Down
cell_is "$paradigm" 'nōn vultis' Down Down
xdotool windowfocus --sync "$paradigm" key Escape

# sum's pages: the indicative, the subjunctive, the imperative, the infinitives.
paradigm=$(open_paradigm sum '^Paradigma: sum$')
cell_is "$paradigm" 'sum'
cell_is "$paradigm" 'esse' ctrl+Tab ctrl+Tab ctrl+Tab
cell_is "$paradigm" 'futūrus esse, fore' Down Down
xdotool windowfocus --sync "$paradigm" key Escape

exit_and_quit
echo "paradigm cells under Xvfb passed"
