#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program under Xvfb while its paragraph file (21 paragraphs, 2 MB) is cut to half
# its size and written whole again without pause, and jumps to paragraph 21 and steps back from
# it again and again, each time reading the file anew while it may shrink. Each move must show
# its paragraph or a message, or, for a jump counted on the file cut short (which holds fewer
# than 21 paragraphs then), change nothing; after a message the program must end with status 1, after Quit
# with 0, never by a signal. A few runs of the program, each until its first message or twelve
# rounds of moves.
# Usage: shrinking_file.sh path/to/quarvel
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../support/xvfb.sh"

data="$work/data"
good_data "$data"
for n in $(seq 1 21); do
    printf 'Nota capituli %s.\r\n#\r\n' "$n"
    yes "Gallia est omnis divisa in partes tres, capitulum $n." | head -n 1800 | sed 's/$/\r/'
    printf '*\r\n'
done >"$work/full"
churn_pid=
stop_churn() {
    if [ -n "$churn_pid" ]; then kill "$churn_pid" 2>/dev/null || true; wait "$churn_pid" 2>/dev/null || true; fi
    churn_pid=
}
trap 'stop_churn; cleanup' EXIT

# Waits until the main window shows the paragraph (prints "shown"), a message box other than the
# given window is on show ("message"), or the program has ended ("ended"); with the paragraph on
# show before given, a second in which it stays on show with no window over it is "refused".
outcome() {
    local want=$1 not=${2:-} before=${3:-} id i still=0 over
    for i in $(seq 1 400); do
        kill -0 "$reader_pid" 2>/dev/null || { echo ended; return 0; }
        over=
        for id in $(xdotool search --onlyvisible --name '^Quarvel$' 2>/dev/null); do
            [ "$id" = "$not" ] || { echo "message $id"; return 0; }
            over=yes
        done
        case "$(xdotool getwindowname "$main" 2>/dev/null)" in
        *"Capitulum  $want") echo shown; return 0 ;;
        *"Capitulum  $before")
            if [ -n "$before" ] && [ -z "$over" ]; then still=$((still + 1)); fi
            [ "$still" -lt 20 ] || { echo refused; return 0; }
            ;;
        esac
        sleep 0.05
    done
    fail "neither paragraph $want nor a message came within 20 s"
}

start_xvfb
shown=0 messages=0 refused=0
for run in 1 2 3 4 5 6; do
    cp "$work/full" "$data/quarvel.txt"
    start_reader "$data"
    continue_reading
    # Cuts the file to 1 MB and writes it whole again, in place, for as long as the run goes on.
    (while :; do
        sleep 0.005
        truncate -s 1000000 "$data/quarvel.txt"
        dd if="$work/full" of="$data/quarvel.txt" conv=notrunc bs=1M status=none
    done) 2>/dev/null &
    churn_pid=$!
    result=shown
    current=1
    for round in $(seq 1 12); do
        xdotool windowfocus --sync "$main" key alt+e
        prompt=$(window '^Quarvel$')
        xdotool windowfocus --sync "$prompt" type 21
        xdotool key Return
        result=$(outcome 21 "$prompt" "$current")
        if [ "$result" = refused ]; then
            refused=$((refused + 1))
            result=shown
            continue
        fi
        [ "$result" = shown ] || break
        shown=$((shown + 1))
        current=20
        click_main 60 366
        result=$(outcome 20)
        [ "$result" = shown ] || break
        shown=$((shown + 1))
    done
    stop_churn
    case $result in
    shown)
        exit_and_quit "run $run"
        ;;
    message*)
        messages=$((messages + 1))
        answer_message "${result#message }" "run $run"
        said "quarvel.txt: "
        ;;
    ended)
        wait_reader
        [ "$status" -lt 128 ] || fail "run $run: the program ended by signal $((status - 128))"
        fail "run $run: the program ended without a message, status $status"
        ;;
    esac
done
echo "shrinking file: $shown moves shown, $refused jumps refused, $messages messages, no signal"
