#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program under Xvfb in a data folder with one bad file and does what makes the
# program read it. A faulty file must bring a message box, and once it is answered the program
# must end with status 1, having said the row's message (which it prints on its standard error
# as well); odd bytes that the rules allow must be shown, and the program must end normally on
# Quit.
# Usage: bad_file.sh path/to/quarvel <row>
row=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../support/xvfb.sh"

data="$work/data"
good_data "$data"
folder=$(cd "$data" && pwd -P)
missing="the file is missing from the folder the program was started in ($folder)"
ends="the file ends after line"
as=()
case $row in
ParagraphFileMissing)
    rm "$data/quarvel.txt"
    expected="quarvel.txt: $missing"
    ;;
ParagraphFileIsAFolder)
    rm "$data/quarvel.txt" && mkdir "$data/quarvel.txt"
    expected="quarvel.txt: this is a folder, not a file, in the folder the program was started in ($folder)"
    ;;
ParagraphFileEmpty)
    : >"$data/quarvel.txt"
    expected="quarvel.txt: $ends 0, before the paragraph asked for."
    ;;
ParagraphFileReadFails)
    rm "$data/quarvel.txt" && ln -s /proc/self/mem "$data/quarvel.txt"
    expected="quarvel.txt: the file cannot be read: Input/output error"
    ;;
ParagraphFileCutShortInTheNotes)
    # Twenty paragraphs and the notes of a 21st, which the file cuts short.
    rm -r "$data" && good_data "$data" 20
    printf 'note 21\r\n' >>"$data/quarvel.txt"
    expected="quarvel.txt: $ends 81, inside the notes of a paragraph."
    ;;
IndexStopsAfterKeyLine)
    printf 'gallia\r\n/gallia/\r\nomnis\r\n' >"$data/quahdwds.dat"
    expected="quahdwds.dat: $ends 3, a headword key without its list of forms"
    ;;
PrefaceMissing)
    rm "$data/preface.doc"
    expected="preface.doc: $missing"
    ;;
OddBytesAreShown)
    # NUL bytes, UTF-8 text, the five bytes code page 1252 leaves undefined and a byte 26 in
    # every file.
    odd='\x00 caf\xc3\xa9 \xe2\x80\x94 \x81\x8d\x8f\x90\x9d'
    { printf "Nota $odd\r\n#\r\nGallia $odd\r\n*\r\n"; tail -n +5 "$data/quarvel.txt"; } >"$work/p"
    mv "$work/p" "$data/quarvel.txt"
    printf "gallia\r\n/gallia/$odd/\r\n\x1agarbage" >"$data/quahdwds.dat"
    printf "gallia $odd\r\n" >"$data/qualex.txt"
    printf "Praefatio $odd\r\n\x1a" >"$data/preface.doc"
    ;;
ParagraphFileUnreadable)
    chmod 000 "$data/quarvel.txt"
    expected="quarvel.txt: the file cannot be opened: Permission denied"
    if [ "$(id -u)" -eq 0 ]; then
        # Root reads a chmod 000 file: run the program as nobody, for whom it is unreadable. The
        # build folder may lie where nobody cannot enter (a clone in /root), so nobody runs a
        # copy of the program from the work folder, which it can enter.
        as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
        "${as[@]}" true 2>/dev/null || {
            echo "SKIP: running as root, and cannot switch to the user nobody"
            exit 77
        }
        chmod 755 "$work"
        mkdir -m 755 "$work/bin"
        cp "$program" "$work/bin/quarvel"
        program="$work/bin/quarvel"
        # Its runtime folder is its own too, lest Qt make one under /tmp and leave it there.
        mkdir -m 700 "$work/runtime"
        chown 65534:65534 "$work/runtime"
        as+=(env HOME="$work" XDG_RUNTIME_DIR="$work/runtime")
        "${as[@]}" test -x "$program" -a -r "$data/qualex.txt" ||
            fail "the user nobody cannot run $program in $data"
    fi
    ;;
*) fail "no row $row" ;;
esac

start_xvfb
start_reader "$data" "${as[@]}"

case $row in
ParagraphFileCutShortInTheNotes)
    continue_reading
    xdotool windowfocus --sync "$main" key alt+e
    prompt=$(window '^Quarvel$')
    xdotool windowfocus --sync "$prompt" type 21
    xdotool key Return
    message=$(window '^Quarvel$' "$prompt")
    ;;
IndexStopsAfterKeyLine)
    continue_reading
    look_up_first_word
    message=$(window '^Quarvel$')
    ;;
PrefaceMissing)
    continue_reading
    xdotool windowfocus --sync "$main" key alt+d
    message=$(window '^Quarvel$')
    ;;
OddBytesAreShown)
    continue_reading
    look_up_first_word
    xdotool windowfocus --sync "$main" key alt+d
    about=$(window '^De hoc opere$')
    xdotool windowfocus --sync "$about" key x
    gone '^De hoc opere$'
    click_main 436 366
    window 'Capitulum  2$' >/dev/null
    exit_and_quit
    echo "$row: shown without a message, program ended with status 0"
    exit 0
    ;;
*)
    message=$(window '^Quarvel$')
    ;;
esac

answer_message "$message"
said "$expected"
echo "$row: message shown, program ended with status $status"
