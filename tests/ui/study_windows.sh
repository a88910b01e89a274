#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program under a private X server on the shipped reading: the vocabulary of
# paragraph 1 by F8, beside the reading window, saved in each of its three orders and read back;
# a step with it open; the occurrences of sum from a typed word (Ctrl+L) and F9, and jumps to the
# third and the fourth; a lookup from the notes and from a cell of the paradigm window; a list
# saved over an old one only when asked; the handout printed to a PDF file. With a shots folder
# given, the pictures of the three go there.
# Usage: study_windows.sh path/to/quarvel [shots folder]
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/../.." && pwd)
# shellcheck source=../support/xvfb.sh
source "$here/../support/xvfb.sh"
shots=${2:-}

start_xvfb
export HOME="$work/home"
mkdir -p "$HOME"
data="$work/data"
mkdir -p "$data"
cp "$top"/data/{quarvel.txt,quahdwds.dat,qualex.txt,quaforms.dat,preface.doc} "$data/"
start_reader "$data"
continue_reading

shoot() {
    if [ -n "$shots" ]; then
        sleep 0.5
        import -window "$1" "$shots/$2"
    fi
}

# Waits until the file is there and no longer grows.
written() {
    local i size=-1 now
    for i in $(seq 1 200); do
        if [ -s "$1" ]; then
            now=$(stat -c %s "$1")
            [ "$now" = "$size" ] && return 0
            size=$now
        fi
        sleep 0.1
    done
    fail "no file $1"
}

# Waits for a dialog of the toolkit whose first opening reads the folder, its icons and the
# printers (a minute at most, for a sanitizer build on a loaded machine), and prints its id.
dialog_window() {
    local id i
    for i in $(seq 1 1200); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.05
    done
    fail "no visible window named /$1/"
}

# Waits until the window with that id is no longer on show.
gone_window() {
    local i
    for i in $(seq 1 200); do
        xdotool search --onlyvisible --name '.' 2>/dev/null | grep -qx "$1" || return 0
        sleep 0.05
    done
    fail "window $1 is still on show"
}

# Fails unless the window lies right of the reading window, off its text.
beside() {
    local m p
    read -r -a m <<<"$(frame_and_client "$main")"
    read -r -a p <<<"$(frame_and_client "$1")"
    [ "${p[0]}" -gt $((m[0] + m[2])) ] || fail "window at ${p[0]} covers the reading window (${m[0]} to $((m[0] + m[2])))"
}

# Ctrl+S in the vocabulary window, the path typed into the save dialog, Return.
save_list() {
    xdotool windowfocus --sync "$vocabulary" key ctrl+s
    save_dialog=$(dialog_window '^Serva vocabularium$')
    xdotool windowfocus --sync "$save_dialog" key ctrl+a
    xdotool type "$1"
    xdotool key Return
}

# The forms here (third field) of the first data row of a saved list.
first_forms() {
    sed -n '2p' "$1" | cut -f3
}

# Item 1: F8 on paragraph 1, beside the reading window.
xdotool windowfocus --sync "$main" key F8
vocabulary=$(window '^Vocabularium capituli 1$')
beside "$vocabulary"
sleep 0.3
shoot "$vocabulary" vocabulary.png

# Sorted three ways, each saved and read back: first appearance, alphabet, frequency.
save_list "$work/first.tsv"
written "$work/first.tsv"
xdotool windowfocus --sync "$vocabulary" key alt+o Down
save_list "$work/alphabet.tsv"
written "$work/alphabet.tsv"
xdotool windowfocus --sync "$vocabulary" key alt+o Down
save_list "$work/frequency.tsv"
written "$work/frequency.tsv"
# UTF-8 with its mark, a header, a row per headword in the order shown.
head -c 3 "$work/first.tsv" | od -An -tx1 | grep -q 'ef bb bf' || fail "the list lacks its UTF-8 mark"
iconv -f UTF-8 -t UTF-8 "$work/first.tsv" >/dev/null || fail "the list is not UTF-8"
sed -n '1p' "$work/first.tsv" | grep -q $'Lemma\tSignificatio\tFormae hic\tSententia loci primi\tCapitulum' ||
    fail "the list's header: $(sed -n 1p "$work/first.tsv")"
[ "$(sed -n '2p' "$work/first.tsv" | cut -f1)" = "Lūcius" ] ||
    fail "the first headword, with its macron: $(sed -n '2p' "$work/first.tsv" | cut -f1)"
[ "$(first_forms "$work/first.tsv")" = "Lūcius (nom. sing.)" ] ||
    fail "first appearance begins with: $(first_forms "$work/first.tsv")"
sed -n '2p' "$work/first.tsv" | grep -q $'\tLucius Vebrius Tasco filio suo salutem dicit.\t1$' ||
    fail "the sentence of the first occurrence: $(sed -n 2p "$work/first.tsv")"
rows=$(($(wc -l <"$work/first.tsv") - 1))
[ "$rows" -gt 40 ] || fail "only $rows rows"
for list in alphabet frequency; do
    [ $(($(wc -l <"$work/$list.tsv") - 1)) -eq "$rows" ] || fail "the $list list has other rows"
done
sorted=$(sed '1d' "$work/alphabet.tsv" | cut -f1 | LC_ALL=C.UTF-8 iconv -f UTF-8 -t ASCII//TRANSLIT | tr 'A-Z' 'a-z')
[ "$sorted" = "$(LC_ALL=C sort -s <<<"$sorted")" ] || fail "the alphabet's list is not in order"
# The relative pronoun's forms stand in the paragraph more often than any other headword's.
case "$(first_forms "$work/frequency.tsv")" in
"quae (nom. sing. fem."*"quās (acc. plur. fem.; unum e 2 lemmatibus)") ;;
*) fail "frequency begins with: $(first_forms "$work/frequency.tsv")" ;;
esac

# A list saved over an old one only when asked: the first answer is no, the second yes.
cp "$work/frequency.tsv" "$work/old.tsv"
printf 'old\r\n' >"$work/keep.tsv"
save_list "$work/keep.tsv"
question=$(window '^Serva vocabularium$' "$save_dialog")
xdotool windowfocus --sync "$question" key Return
gone_window "$question"
[ "$(cat "$work/keep.tsv")" = $'old\r' ] || fail "the old file was replaced without asking"
xdotool windowfocus --sync "$save_dialog" key Escape
gone_window "$save_dialog"
save_list "$work/keep.tsv"
question=$(window '^Serva vocabularium$' "$save_dialog")
xdotool windowfocus --sync "$question" key alt+y
for i in $(seq 1 100); do
    cmp -s "$work/keep.tsv" "$work/old.tsv" && break
    sleep 0.05
done
cmp -s "$work/keep.tsv" "$work/old.tsv" || fail "the file was not replaced after yes"

# A step with it open: the window follows the reading.
click_main 436 366
window 'Capitulum  2$' >/dev/null
window '^Vocabularium capituli 2$' >/dev/null

# Item 3 and 2: sum typed into the field, its occurrences by F9, the third chosen.
xdotool windowfocus --sync "$main" key ctrl+l
field=$(window '^Quaere verbum$')
beside "$field"
xdotool windowfocus --sync "$field" type sum
xdotool key Return
clipboard_is sum
xdotool windowfocus --sync "$main" key F9
occurrences=$(window '^Loci verbi sum$')
shoot "$occurrences" occurrences.png
xdotool windowfocus --sync "$occurrences" key Down Down Return
window 'Capitulum  1$' >/dev/null
# The form is selected in the Latin text: Enter there looks it up.
xdotool windowfocus --sync "$main" key Return
clipboard_is esse
xdotool windowfocus --sync "$occurrences" key Down Return
window 'Capitulum  2$' >/dev/null
xdotool windowfocus --sync "$main" key Return
clipboard_is sum

# A word of the notes by a double-click, its occurrences by F9 to prove the box shows it.
xdotool windowfocus --sync "$main" key alt+e
prompt=$(window '^Quarvel$')
xdotool windowfocus --sync "$prompt" type 1
xdotool key Return
window 'Capitulum  1$' >/dev/null
xdotool windowfocus --sync "$main" key alt+o
sleep 0.3
click_main 40 26 --repeat 2 --delay 50
clipboard_is Lucius
xdotool windowfocus --sync "$main" key F9
window '^Loci verbi L.+cius$' >/dev/null

# A cell of the paradigm window: sum's table opened on its form sum, another word looked up, then
# a double-click on the cell of sum (the current cell, found by its colour) looks sum up again.
xdotool windowfocus --sync "$main" key ctrl+l
xdotool windowfocus --sync "$field" key ctrl+a
xdotool type sum
xdotool key Return
clipboard_is sum
xdotool windowfocus --sync "$main" key F6
paradigm=$(window '^Paradigma: sum$')
xdotool windowfocus --sync "$field" key ctrl+a
xdotool type annos
xdotool key Return
clipboard_is annos
sleep 0.5
import -window "$paradigm" "$work/paradigm.png"
box=$(convert "$work/paradigm.png" -alpha off -fuzz 10% -fill black +opaque '#308cc6' \
    -fill white -opaque '#308cc6' -trim -format '%w %h %X %Y' info:)
read -r w h x y <<<"$box"
[ "$w" -gt 10 ] || fail "no current cell on the paradigm window ($box)"
xdotool mousemove --window "$paradigm" $((x + 12)) $((y + h / 2)) click --repeat 2 --delay 50 1
clipboard_is sum
xdotool windowfocus --sync "$main" key F9
window '^Loci verbi sum$' >/dev/null
xdotool windowfocus --sync "$paradigm" key Escape

# Item 5: the handout printed to a PDF file, the dialog's own choice without a printer.
xdotool windowfocus --sync "$main" key ctrl+p
dialog=$(dialog_window '^Print')
xdotool windowfocus --sync "$dialog" key Return
pdf="$HOME/quarvel-1.pdf"
written "$pdf"
pdftotext -layout "$pdf" "$work/handout.txt"
# The printer joins f and i into one ligature, which the text gives back as one character.
grep -q 'Lucius Vebrius Tasco .*lio suo salutem dicit. Senex iam et$' "$work/handout.txt" ||
    fail "the handout lacks the paragraph's first line"
grep -q 'senex, senis' "$work/handout.txt" || fail "the handout lacks the entry of senex"
grep -q 'Vocabularium' "$work/handout.txt" || fail "the handout lacks its Latin heading"
if [ -n "$shots" ]; then
    pdftoppm -png -r 60 -f 1 -l 1 "$pdf" "$work/page"
    cp "$work"/page*.png "$shots/handout.png"
fi

exit_and_quit
echo "study windows run passed"
