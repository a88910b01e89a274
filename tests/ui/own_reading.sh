#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A teacher's reading of two paragraphs through the real program under a private X server: the
# text written in UTF-8 with macrons and curly quotes, made into quarvel.txt by quarvel-import,
# its headwords by quarvel-hdwgen, its title file converted from UTF-8, the folder passed by
# quarvel-datacheck; then the reader started in that folder names the reading on its title
# window in both languages, steps to paragraph 2 and no further, and takes no jump to 3.
# Usage: own_reading.sh quarvel quarvel-import quarvel-hdwgen quarvel-datacheck
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../support/xvfb.sh
source "$here/../support/xvfb.sh"
import=$2 hdwgen=$3 datacheck=$4

data="$work/epistula"
mkdir "$data"
cat >"$work/epistula.md" <<'TEXT'
## 1
Lucius filio salūtem dīcit.

### Notae
salūtem dīcit: ‘sends greeting’.

## 2
Valē, fīlī.
### Notae
valē: “farewell”.
TEXT
printf 'L~ucius, | n2 | L~ucius L~uc~i m\r\nf~ilius, | n2 | f~ilius f~ili~i m\r\n' >"$data/headwords.txt"
printf 'val~e, | forms | val~e | pos: interj\r\nsal~us, | n3 | sal~us sal~utis f\r\n' >>"$data/headwords.txt"
printf 'd~ic~o, | v3 | d~ic~o d~icere d~ix~i dictum\r\n' >>"$data/headwords.txt"
printf 'L~ucius, -~i, m.: Lucius\r\nf~ilius, -~i, m.: son\r\nval~e, interj.: farewell\r\n' >"$data/qualex.txt"
printf 'sal~us, -~utis, f.: health\r\nd~ic~o, -ere: say\r\n' >>"$data/qualex.txt"
printf 'Epistula a magistro scripta.\r\n' >"$data/preface.doc"
printf 'EPISTULA  AD  FILIUM\nT\xc4\x81sc\xc5\x8dnis\nA  LETTER  TO  HIS  SON\nby Tasco\n' >"$data/quatitle.txt"

(cd "$data" && "$import" "$work/epistula.md") >"$work/import.log" 2>&1 ||
    fail "quarvel-import: $(cat "$work/import.log")"
"$import" --convert "$data/quatitle.txt" >/dev/null || fail "the title file was not converted"
"$hdwgen" "$data/headwords.txt" "$data/quahdwds.dat" >/dev/null || fail "quarvel-hdwgen refused the list"
"$datacheck" "$data" >"$work/check.log" 2>&1 || fail "quarvel-datacheck: $(cat "$work/check.log")"
grep -q '(2 paragraphs,' "$work/check.log" || fail "the checker said: $(cat "$work/check.log")"

start_xvfb
start_reader "$data"

# The title window is known by the reading's own title, in either language.
title=$(window '^EPISTULA  AD  FILIUM$')
if xdotool search --onlyvisible --name '^Quarvel Dravonis$' >/dev/null 2>&1; then
    fail "the shipped title names a window"
fi
xdotool windowfocus --sync "$title" key F5
window '^A  LETTER  TO  HIS  SON$' >/dev/null
xdotool windowfocus --sync "$title" key F5
window '^EPISTULA  AD  FILIUM$' >/dev/null
xdotool windowfocus --sync "$title" key alt+p
main=$(window 'Capitulum  1$')

# No message, and the program still running, a moment after what should change nothing.
nothing_happened() {
    sleep 0.5
    kill -0 "$reader_pid" 2>/dev/null || fail "the program ended after $1"
    if xdotool search --onlyvisible --name '^Quarvel$' >/dev/null 2>&1; then
        fail "a message or prompt is on show after $1"
    fi
    xdotool search --onlyvisible --name "Capitulum  $2\$" >/dev/null 2>&1 ||
        fail "paragraph $2 is no longer on show after $1"
}

# " >>" to paragraph 2, the last; once more does nothing.
click_main 436 366
window 'Capitulum  2$' >/dev/null
click_main 436 366
nothing_happened "a step forward at the last paragraph" 2

# The prompt takes no 3, and takes 1.
xdotool windowfocus --sync "$main" key alt+e
prompt=$(window '^Quarvel$')
xdotool windowfocus --sync "$prompt" type 3
xdotool key Return
gone '^Quarvel$'
nothing_happened "the answer 3" 2
xdotool windowfocus --sync "$main" key alt+e
prompt=$(window '^Quarvel$')
xdotool windowfocus --sync "$prompt" type 1
xdotool key Return
window 'Capitulum  1$' >/dev/null

# Exit shows the reading's title window again; Quit ends the program with status 0.
xdotool windowfocus --sync "$main" key alt+x
title=$(window '^EPISTULA  AD  FILIUM$')
xdotool windowfocus --sync "$title" key alt+d
wait_reader
[ "$status" -eq 0 ] || fail "the program ended with status $status on Quit"
echo "own reading: imported, checked, titled, stepped to 2 and no further, no jump to 3"
