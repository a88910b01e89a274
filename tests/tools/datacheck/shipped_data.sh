#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the data checker on the shipped data folder. Exits 77 (skipped) while the paragraph file or
# the headword index does not exist yet; otherwise the checker's own status is the test's.
checker=$1
data=$2
for file in quarvel.txt quahdwds.dat; do
    if [ ! -e "$data/$file" ]; then
        echo "skipped: $data/$file does not exist yet, so the shipped data cannot be checked"
        exit 77
    fi
done
exec "$checker" "$data"
