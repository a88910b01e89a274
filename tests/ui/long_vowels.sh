#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program under Xvfb on the shipped reading and switches paragraph 1 to its long
# vowels with F7: the text on show (selected whole and taken through the clipboard, as a lookup
# takes it) holds a, e, i, o and u with macrons and no circumflex, and the title says so; F7
# again gives the file's text. In the marked view a double-click on a marked word shows the
# entry that the plain word shows, and the steps and F5 keep the marks. A teacher's text written
# with circumflexed vowels is shown with macrons and looked up as its plain words.
# Usage: long_vowels.sh path/to/quarvel
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/../.." && pwd)
# shellcheck source=../support/xvfb.sh
source "$here/../support/xvfb.sh"
export LC_ALL=C.UTF-8
start_xvfb
marked_title='Capitulum  %s   \[.*\]$'

# The whole Latin text on show, through a selection of all of it and Enter, which puts it on the
# clipboard as a lookup does.
shown_text() {
    click_main 200 100
    xdotool windowfocus --sync "$main" key ctrl+a Return
    sleep 0.2
    xclip -o -selection clipboard 2>/dev/null || true
}

# The inside of the definition box, as a picture named by the first argument.
box() {
    local menu
    menu=$(($(xdotool getwindowgeometry --shell "$main" | sed -n 's/^HEIGHT=//p') - 393))
    import -window "$main" "$work/window.png"
    convert "$work/window.png" -crop 450x39+25+$((menu + 297)) +repage "$work/$1.png"
}

same_box() {
    [ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)" = 0 ]
}

press_f7() {
    xdotool windowfocus --sync "$main" key F7
}

data="$work/shipped"
cp -r "$top/data" "$data"
start_reader "$data"
continue_reading
box empty
press_f7
window "$(printf "$marked_title" 1)" >/dev/null
# The text map is built on a thread of the program's own when the reading window is first shown;
# until it is there (a moment, longer in a sanitizer build) the text is the file's.
for _ in $(seq 1 40); do
    text=$(shown_text)
    [[ $text == *[āēīōū]* ]] && break
    sleep 0.25
done
for vowel in ā ē ī ō ū; do
    [[ $text == *$vowel* ]] || fail "the marked paragraph 1 has no $vowel: $text"
done
[[ $text != *[âêîôû]* ]] || fail "a circumflex is on show: $text"
[[ $text == "Lūcius Vebrius Tascō fīliō suō salūtem dīcit."* ]] ||
    fail "paragraph 1 is not marked as its readings agree: $text"
echo "marked: ${text:0:60}..."

press_f7
window 'Capitulum  1$' >/dev/null
bare=$(shown_text)
file=$(awk '/^#/ { latin = 1; next } /^\*/ { exit } latin' "$data/quarvel.txt" | tr -d '\r')
[ "$bare" = "$file" ] || fail "F7 again does not give the file's text: $bare"

# The entry of the plain word, then of the marked one.
look_up_first_word
sleep 0.3
[ "$(xclip -o -selection clipboard)" = Lucius ] || fail "the plain word was not looked up"
box plain
press_f7
window "$(printf "$marked_title" 1)" >/dev/null
look_up_first_word
sleep 0.3
[ "$(xclip -o -selection clipboard)" = Lūcius ] || fail "the clipboard does not hold the marked word"
box marked
same_box plain marked || fail "a double-click on Lūcius does not show the entry of Lucius"
same_box empty marked && fail "the definition box is empty after a double-click on Lūcius"

# A step forward and back, F5 and a jump keep the marks.
click_main 436 366
window "$(printf "$marked_title" 2)" >/dev/null
[[ $(shown_text) == *[āēīōū]* ]] || fail "paragraph 2 is not marked after a step"
xdotool windowfocus --sync "$main" key F5
sleep 0.2
[[ $(shown_text) == *[āēīōū]* ]] || fail "F5 took the marks away"
xdotool windowfocus --sync "$main" key F5
click_main 60 366
window "$(printf "$marked_title" 1)" >/dev/null
[ "$(shown_text)" = "$text" ] || fail "a step back does not show paragraph 1 marked"
exit_and_quit marked

# A teacher's text with circumflexed vowels: shown with macrons, looked up as plain words.
teacher="$work/teacher"
cp -r "$top/data" "$teacher"
{
    printf 'Nota.\r\n#\r\nR\xf4ma urbs est.\r\n*\r\n'
    awk 'found { print } /^\*/ { found = 1 }' "$data/quarvel.txt"
} >"$teacher/quarvel.txt"
start_reader "$teacher"
continue_reading
[ "$(shown_text)" = "Rōma urbs est." ] || fail "the teacher's circumflexes are not shown as macrons"
look_up_first_word
sleep 0.3
[ "$(xclip -o -selection clipboard)" = Rōma ] || fail "the teacher's word is not on the clipboard"
box teacher
same_box empty teacher && fail "Rôma in a teacher's text looks up nothing"
exit_and_quit teacher
echo "long vowels under Xvfb passed"
