#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program under Xvfb while its paragraph file is renamed back and forth, without
# pause, between a regular file and a FIFO that no one writes, and moves back and forward so that
# the program opens the file again and again, 200 times in all. Every open must answer: the
# paragraph on show, or the message that the file is not a regular file and then status 1; never
# a window that waits for ever, never a signal.
# Usage: open_race.sh path/to/quarvel path/to/rename_churn
churn=$(realpath "$2")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../support/xvfb.sh"

data="$work/data"
good_data "$data"
churn_pid=
stop_churn() {
    if [ -n "$churn_pid" ]; then kill "$churn_pid" 2>/dev/null || true; wait "$churn_pid" 2>/dev/null || true; fi
    churn_pid=
}
trap 'stop_churn; cleanup' EXIT
# The two files stay in the folder under names of their own; a link to one of them, then to the
# other, is renamed over quarvel.txt, each in a few microseconds, so that the name changes its
# kind between any two steps of an open.
mkfifo "$data/fifo.keep"
mv "$data/quarvel.txt" "$data/regular.keep"
"$churn" "$data/quarvel.txt" "$data/regular.keep" "$data/fifo.keep" &
churn_pid=$!

# Waits until the main window shows the paragraph ("shown"), or a message box other than the given
# window is on show ("message ID"); fails when neither comes within 20 s.
outcome() {
    local want=$1 not=${2:-} id i
    for i in $(seq 1 400); do
        kill -0 "$reader_pid" 2>/dev/null || fail "the program ended without a message"
        for id in $(xdotool search --onlyvisible --name '^Quarvel$' 2>/dev/null); do
            [ "$id" = "$not" ] || { echo "message $id"; return 0; }
        done
        if [ -n "$want" ]; then
            case "$(xdotool getwindowname "$main" 2>/dev/null)" in
            *"Capitulum  $want") echo shown; return 0 ;;
            esac
        elif xdotool search --onlyvisible --name '^Quarvel Dravonis$' >/dev/null 2>&1; then
            echo shown
            return 0
        fi
        sleep 0.05
    done
    fail "the program did not answer within 20 s (open $opens)"
}

# A message: it must say that the file is not a regular file, and the program ends with status 1.
answered() {
    answer_message "${1#message }" "open $opens"
    grep -qF "quarvel.txt: this is not a regular file" "$work/reader.err" ||
        fail "open $opens: the message was not the expected one: $(head -c 300 "$work/reader.err")"
    messages=$((messages + 1))
}

start_xvfb
opens=0 messages=0 shown=0
while [ "$opens" -lt 200 ]; do
    start_reader "$data"
    opens=$((opens + 1))
    result=$(outcome "")
    if [ "$result" != shown ]; then answered "$result"; continue; fi
    continue_reading
    while [ "$opens" -lt 200 ]; do
        # Forward opens the file again when it has changed since it was opened; back always does.
        click_main 436 366
        opens=$((opens + 1))
        result=$(outcome 2)
        [ "$result" = shown ] || break
        click_main 60 366
        opens=$((opens + 1))
        result=$(outcome 1)
        [ "$result" = shown ] || break
        shown=$((shown + 2))
    done
    if [ "$result" = shown ]; then exit_and_quit; else answered "$result"; fi
done
stop_churn
echo "open race: $opens opens, $shown moves shown, $messages messages, every open answered"
