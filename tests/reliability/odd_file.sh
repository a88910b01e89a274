#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program under Xvfb in a data folder with a file of an odd kind or size, and does
# what makes the program read it. The program must either work, answering the next action within
# 10 s, or show a message that names the file and end with status 1, within 20 s for each window
# to appear; never by a signal. Both limits are far above what the program needs: only a hang, or
# work that grows with the square of the input, fails them.
# Usage: odd_file.sh path/to/quarvel <row>
row=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../support/xvfb.sh"

data="$work/data"
good_data "$data"
folder=$(cd "$data" && pwd -P)
not_regular() { echo "$1: this is not a regular file, in the folder the program was started in ($folder)"; }

# Where the row's file is read: at start, at a lookup of the first word of the text (which the
# index holds), or when the about window first opens; what the program must say then.
when=start
expected=
case $row in
ParagraphFileLinksToDevZero)
    ln -sf /dev/zero "$data/quarvel.txt"
    expected=$(not_regular quarvel.txt)
    ;;
IndexLinksToDevZero)
    ln -sf /dev/zero "$data/quahdwds.dat"
    when=lookup expected=$(not_regular quahdwds.dat)
    ;;
LexiconLinksToDevZero)
    ln -sf /dev/zero "$data/qualex.txt"
    when=lookup expected=$(not_regular qualex.txt)
    ;;
PrefaceLinksToDevZero)
    ln -sf /dev/zero "$data/preface.doc"
    when=about expected=$(not_regular preface.doc)
    ;;
ParagraphFileIsAFifo)
    rm "$data/quarvel.txt" && mkfifo "$data/quarvel.txt"
    expected=$(not_regular quarvel.txt)
    ;;
IndexIsAFifo)
    rm "$data/quahdwds.dat" && mkfifo "$data/quahdwds.dat"
    when=lookup expected=$(not_regular quahdwds.dat)
    ;;
ParagraphFileSparse2GB)
    # 2 GB of NUL bytes, one line, on no disk space.
    rm "$data/quarvel.txt" && truncate -s 2G "$data/quarvel.txt"
    expected="quarvel.txt: line"
    ;;
ParagraphFileOfTenMillionShortLines)
    # 10 million notes lines of a paragraph that never ends.
    yes $'Nota\r' | head -n 10000000 >"$data/quarvel.txt"
    expected="quarvel.txt: "
    ;;
ParagraphFileWithA50MBLine)
    # The Latin text of paragraph 1 one line of 50 MB of ordinary words.
    {
        printf 'Nota.\r\n#\r\n'
        yes 'Gallia est omnis divisa in partes tres' | tr '\n' ' ' | head -c 50000000
        printf '\r\n*\r\n'
        tail -n +5 "$data/quarvel.txt"
    } >"$work/p" && mv "$work/p" "$data/quarvel.txt"
    expected="quarvel.txt: line"
    ;;
IndexWithTenThousandMatchingPairs)
    # Every pair holds the first word of the text; the keys go round ten lexicon lines.
    for i in $(seq 0 9999); do printf 'gallia%d,\r\n/gallia/\r\n' $((i % 10)); done >"$data/quahdwds.dat"
    for i in $(seq 0 9); do printf 'gallia%d, -ae, f.: Gaul\r\n' "$i"; done >"$data/qualex.txt"
    when=works
    ;;
PastedMegabyteWord)
    when=works
    ;;
*) fail "no row $row" ;;
esac

start_xvfb
start_reader "$data"

case $when in
start) ;;
lookup)
    continue_reading
    look_up_first_word
    ;;
about)
    continue_reading
    xdotool windowfocus --sync "$main" key alt+d
    ;;
works)
    continue_reading
    if [ "$row" = PastedMegabyteWord ]; then
        # The focus into the Latin text (the click looks up nothing), then the word on the
        # clipboard and Ctrl+V.
        click_main 200 200
        head -c 1000000 /dev/zero | tr '\0' 'a' >"$work/word"
        xclip -selection clipboard -quiet -i "$work/word" 2>/dev/null &
        clip_pid=$!
        trap 'kill "$clip_pid" 2>/dev/null || true; cleanup' EXIT
        sleep 0.2
        started=$SECONDS
        xdotool windowfocus --sync "$main" key ctrl+v
    else
        started=$SECONDS
        look_up_first_word
    fi
    # The window answers: the step forward, which waits behind the paste or the lookup, shows
    # paragraph 2; then Exit shows the title window and Quit ends the program.
    click_main 436 366
    window 'Capitulum  2$' >/dev/null
    [ $((SECONDS - started)) -le 10 ] || fail "the window answered after $((SECONDS - started)) s"
    exit_and_quit
    echo "$row: the window answered, the program ended with status 0"
    exit 0
    ;;
esac

message=$(window '^Quarvel$')
answer_message "$message"
said "$expected"
echo "$row: $(head -n 1 "$work/reader.err" | cut -c 1-200), status $status"
