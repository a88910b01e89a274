#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program under Xvfb on the shipped reading, within an address space of 300 MB
# (prlimit --as=300000000), again and again: each run goes past the title window, looks up the
# first word, opens its paradigm with F6 and closes it, steps forward, and ends on Quit with
# status 0. A run that hangs (a painting thread that could not start, say) fails its wait.
# Usage: small_address_space.sh path/to/quarvel [runs [bytes]]
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/../.." && pwd)
source "$here/../support/xvfb.sh"
runs=${2:-60}
limit=${3:-300000000}

if [ "$address_space" = unlimited ]; then
    echo "SKIP: an address-space limit cannot be set on a build with AddressSanitizer"
    exit 77
fi
data="$work/data"
mkdir -p "$data"
cp "$top"/data/{quarvel.txt,quahdwds.dat,qualex.txt,quaforms.dat,preface.doc} "$data/"

start_xvfb
for run in $(seq 1 "$runs"); do
    start_reader "$data" prlimit --as="$limit" --
    continue_reading
    look_up_first_word
    xdotool windowfocus --sync "$main" key F6
    paradigm=$(window '^Paradigma: ')
    xdotool windowfocus --sync "$paradigm" key Escape
    gone '^Paradigma: '
    click_main 436 366
    window 'Capitulum  2$' >/dev/null
    exit_and_quit "run $run"
done
echo "small address space: $runs runs within $limit bytes, each to Quit with status 0"
