#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the data checker on the shipped data folder. Exits 77 (skipped) while the paragraph file or
# the headword index does not exist yet; otherwise fails on a fault (the checker's status) and on
# a warning too, since every warning of the shipped data has been dealt with.
checker=$1
data=$2
for file in quarvel.txt quahdwds.dat; do
    if [ ! -e "$data/$file" ]; then
        echo "skipped: $data/$file does not exist yet, so the shipped data cannot be checked"
        exit 77
    fi
done
report=$("$checker" "$data")
status=$?
printf '%s\n' "$report"
[ "$status" -eq 0 ] || exit "$status"
if printf '%s\n' "$report" | grep -q ': warning: '; then
    echo "the shipped data has warnings"
    exit 1
fi
