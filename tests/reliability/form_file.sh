#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program under Xvfb with a form file whose block of the first word's headword is
# odd or too large, looks the word up and opens its paradigm with F6. A block the reader takes
# must give the entry and a paradigm window, and the program must end on Quit with status 0; a
# block beyond the reader's limits must bring the message that names the file and the line, and
# status 1; never a signal, each window within 20 s. Prints the time from the lookup to the
# paradigm window or the message, and the program's peak memory.
# Usage: form_file.sh path/to/quarvel <row>
row=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../support/xvfb.sh"

data="$work/data"
good_data "$data"
forms="$data/quaforms.dat"
# The block of "gallia", the first word of the text: its key line, then the lines given.
block() {
    printf '@gallia\r\n' >"$forms"
    cat >>"$forms"
    printf '@omnis\r\nomnis nom sg\r\n' >>"$forms"
}
# n copies of a line.
lines() { yes "$1"$'\r' | head -n "$2"; }
past="makes the block of its headword longer than the reader reads"
expected=
case $row in
FormFileBlockWithoutNumbers) printf 'Gallia nom\r\ngalliae gen\r\n' | block ;;
FormFileBlockWithoutVoices) printf 'gallia 3 sg pres ind\r\ngalliae 1 pl perf subj\r\n' | block ;;
FormFileBlockAtItsLimits) lines 'gallia nom sg' 4000 | block ;;
FormFileBlockOfTenMillionLines)
    lines 'gallia nom sg' 10000000 | block
    expected="quaforms.dat: line 4002 $past (at most 4000 lines)"
    ;;
FormFileBlockOf500MB)
    # 50,000 lines of 10,000 bytes: the form and its words, "sg" repeated.
    line="gallia nom$(printf ' sg%.0s' $(seq 1 3330))"
    lines "$line" 50000 | block
    expected="quaforms.dat: line 28 $past (at most 262144 bytes)"
    ;;
FormFileBlockOfAMillionRepeats)
    lines 'gallia nom sg' 1000000 | block
    expected="quaforms.dat: line 4002 $past (at most 4000 lines)"
    ;;
*) fail "no row $row" ;;
esac

# The seconds since a time of date +%s.%N.
since() { awk -v from="$1" -v to="$(date +%s.%N)" 'BEGIN { printf "%.2f", to - from }'; }
# The peak resident memory of the program so far, in MB.
peak() { awk '/^VmHWM/ { printf "%d MB", $2 / 1024 }' "/proc/$reader_pid/status" 2>/dev/null; }

start_xvfb
start_reader "$data"
continue_reading
started=$(date +%s.%N)
look_up_first_word
if [ -n "$expected" ]; then
    message=$(window '^Quarvel$')
    took=$(since "$started")
    memory=$(peak)
    answer_message "$message"
    said "$expected"
    echo "$row: the message after ${took} s, peak memory $memory, status $status"
    exit 0
fi
xdotool windowfocus --sync "$main" key F6
paradigm=$(window '^Paradigma: gallia')
took=$(since "$started")
xdotool windowfocus --sync "$paradigm" key Escape
gone '^Paradigma: '
memory=$(peak)
click_main 436 366
window 'Capitulum  2$' >/dev/null
exit_and_quit
echo "$row: the entry and its paradigm after ${took} s, peak memory $memory, status 0"
