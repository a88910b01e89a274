#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program under Xvfb on the shipped index, lexicon and form file (a small one while
# none ships), and
# looks up a word of each kind by a double-click, in Latin and after F5 in English: "annos" (one
# entry), "quam" (three, more than the box shows at once), "natura", "dixitque" (an enclitic),
# "Lucius" (one entry) and a word that no form list holds. Each time the definition box must show
# only whole lines: the top and the foot of its inside free of text, the text in whole bands; the
# analyses must change with the language, and a miss must show its line in either language. With
# the form file's offset table stale or missing, the box of "annos" is the same.
# Usage: lookup_analyses.sh path/to/quarvel [FOLDER]; pictures of the box go into FOLDER if given.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/../.." && pwd)
# shellcheck source=../support/xvfb.sh
source "$here/../support/xvfb.sh"
shots=${2:+$(realpath "$2")}

words=(annos quam natura dixitque Lucius nonexistens)
start_xvfb
data="$work/data"
mkdir -p "$data"
cp "$top/data/quahdwds.dat" "$top/data/qualex.txt" "$top/data/preface.doc" "$data/"
# The shipped form file once there is one; until then a small one for the words looked up.
if [ -f "$top/data/quaforms.dat" ]; then
    cp "$top/data/quaforms.dat" "$data/"
else
    cp "$here/data/quaforms.dat.in" "$data/quaforms.dat"
fi
for n in $(seq 1 21); do
    word=${words[$(((n - 1) % ${#words[@]}))]}
    printf 'Nota %s.\r\n#\r\n%s est.\r\n*\r\n' "$n" "$word"
done >"$data/quarvel.txt"
start_reader "$data"
continue_reading
menu=$(($(xdotool getwindowgeometry --shell "$main" | sed -n 's/^HEIGHT=//p') - 393))

# The inside of the definition box (24, 296, 473 by 41 px, a pixel of frame around it), without
# the scroll bar's place at its right.
box() {
    import -window "$main" "$work/window.png"
    convert "$work/window.png" -crop 450x39+25+$((menu + 297)) +repage "$work/$1.png"
}

# One character a row of the picture: "." for a row of the box's cyan only, "#" for a row with
# text in it.
rows() {
    convert "$work/$1.png" -fill black -fuzz 10% +opaque 'rgb(0,255,255)' -fill white -opaque \
        'rgb(0,255,255)' -negate -resize '1x!' -threshold 0 -depth 8 gray:- |
        od -An -v -tu1 | tr -s ' ' '\n' | sed '/^$/d' | sed 's/^0$/./; s/^[1-9][0-9]*$/#/' | tr -d '\n'
}

# Fails unless the box's text lies in whole lines: its first and last rows empty, and at least
# one band of text.
whole_lines() {
    local pattern
    pattern=$(rows "$1")
    [[ $pattern == .*#*.* ]] || fail "$1: no text in the box ($pattern)"
    [[ $pattern == .* && $pattern == *. ]] || fail "$1: a line cut at the box's edge ($pattern)"
    echo "$1: $pattern"
}

look() {
    look_up_first_word
    sleep 0.4
}

next_paragraph() {
    xdotool mousemove --window "$main" 436 $((menu + 366)) click 1
    window "Capitulum  $1\$" >/dev/null
}

for n in $(seq 1 ${#words[@]}); do
    word=${words[$((n - 1))]}
    [ "$n" -eq 1 ] || next_paragraph "$n"
    look
    box "$word-la"
    whole_lines "$word-la"
    xdotool windowfocus --sync "$main" key F5
    sleep 0.3
    box "$word-en"
    whole_lines "$word-en"
    if [ "$word" != Lucius ]; then
        difference=$(compare -metric AE "$work/$word-la.png" "$work/$word-en.png" null: 2>&1 || true)
        [ "${difference%% *}" != 0 ] || fail "$word: F5 did not change the box"
    fi
    if [ "$word" = quam ]; then
        # Scrolled to its end, the box shows the last entry whole, and nothing below it.
        xdotool mousemove --window "$main" 200 $((menu + 316)) click --repeat 6 5
        sleep 0.3
        box quam-scrolled
        whole_lines quam-scrolled
        scrolled=$(rows quam-scrolled)
        xdotool click --repeat 6 5
        sleep 0.3
        box quam-further
        [ "$(rows quam-further)" = "$scrolled" ] || fail "quam: the box scrolls past its last line"
    fi
    if [ -n "$shots" ]; then
        import -window "$main" "$shots/lookup-$word-en.png"
    fi
    xdotool windowfocus --sync "$main" key F5
    sleep 0.3
    if [ -n "$shots" ]; then
        look
        import -window "$main" "$shots/lookup-$word-la.png"
    fi
done
exit_and_quit lookup

# The same box when the form file's offset table is stale or missing: the file is read through.
for kind in stale missing; do
    case $kind in
    stale) sed '1s/^%offsets [0-9]*/%offsets 1/' "$top/data/quaforms.dat" ;;
    missing) sed -n '/^@/,$p' "$top/data/quaforms.dat" ;;
    esac >"$data/quaforms.dat"
    cmp -s "$data/quaforms.dat" "$top/data/quaforms.dat" && fail "the $kind table is the shipped one"
    start_reader "$data"
    continue_reading
    menu=$(($(xdotool getwindowgeometry --shell "$main" | sed -n 's/^HEIGHT=//p') - 393))
    look
    box "annos-$kind"
    difference=$(compare -metric AE "$work/annos-la.png" "$work/annos-$kind.png" null: 2>&1 || true)
    [ "${difference%% *}" = 0 ] || fail "annos with a $kind offset table: the box differs ($difference)"
    exit_and_quit "$kind table"
done
echo "lookup under Xvfb passed"
