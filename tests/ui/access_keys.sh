#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program under a private X server and presses every access key of its buttons and
# menu items, in Latin and in English, and those of the paragraph prompt; each key must bring its
# result on screen, and the time from the key to the drawn result is printed beside that of Space
# on a focused button. Usage: access_keys.sh path/to/quarvel path/to/quarvel_key_watch
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
watch=$(realpath "$2")
# shellcheck source=../support/xvfb.sh
source "$here/../support/xvfb.sh"

# One key: its name, the window it goes to, the key, where its result shows (see
# quarvel_key_watch). Fails unless the result is drawn; prints the time.
press() {
    local name=$1 target=$2 key=$3 result=$4 out
    xdotool windowfocus --sync "$target"
    out=$("$watch" "$target" "$key" "$result" 2>&1) || fail "$name ($key): $out"
    printf '%-34s %-12s %s\n' "$name" "$key" "${out#key_ms=} ms"
}

start_xvfb
data="$work/data"
good_data "$data"

run() {
    start_reader "$data"
    title=$(window '^Quarvel Dravonis$')
}

echo "key to drawn result, each once:"
run
press "Space on the focused Perge" "$title" space 'Capitulum  1$'
main=$(window 'Capitulum  1$')
press "Alt+X Exitus" "$main" alt+x '^Quarvel Dravonis$'
press "Alt+P Perge" "$title" alt+p 'Capitulum  1$'
press "Space on the focused notes button" "$main" space same
press "Alt+O Ostende Textum" "$main" alt+o same
press "Alt+O Ostende Notas" "$main" alt+o same
press "Alt+E Elige Capitulum..." "$main" alt+e '^Quarvel$'
prompt=$(window '^Quarvel$')
press "Alt+O Omitte (the prompt)" "$prompt" alt+o gone
press "Alt+E Elige Capitulum..." "$main" alt+e '^Quarvel$'
prompt=$(window '^Quarvel$')
xdotool windowfocus --sync "$prompt" type 4
press "Alt+A Age (the prompt)" "$prompt" alt+a 'Capitulum  4$'
press "Alt+A Auxilium" "$main" alt+a '^ $'
help=$(window '^ $')
press "Alt+A Age (the help message)" "$help" alt+a gone
press "Alt+D De Hoc Opere" "$main" alt+d '^De hoc opere$'
about=$(window '^De hoc opere$')
xdotool windowfocus --sync "$about" key x
gone '^De hoc opere$'
press "F5 to English" "$main" F5 same
press "Alt+S Show Notes" "$main" alt+s same
press "Alt+C Choose Paragraph..." "$main" alt+c '^Quarvel$'
prompt=$(window '^Quarvel$')
press "Alt+C Cancel (the prompt)" "$prompt" alt+c gone
press "Alt+H Help" "$main" alt+h '^ $'
help=$(window '^ $')
press "Alt+O OK (the help message)" "$help" alt+o gone
press "Alt+A About this work" "$main" alt+a '^About this work$'
about=$(window '^About this work$')
xdotool windowfocus --sync "$about" key x
gone '^About this work$'
press "Alt+X Exit" "$main" alt+x '^Quarvel Dravonis$'
press "Alt+C Continue" "$title" alt+c 'Capitulum  4$'
xdotool windowfocus --sync "$main" key alt+x
window '^Quarvel Dravonis$' >/dev/null
press "Alt+Q Quit" "$title" alt+q gone
wait_reader
[ "$status" -eq 0 ] || fail "the program ended with status $status on Quit"

run
press "Alt+D Desiste" "$title" alt+d gone
wait_reader
[ "$status" -eq 0 ] || fail "the program ended with status $status on Desiste"
echo "access keys passed"
