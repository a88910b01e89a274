#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program where no display can be found and checks that it says so in one line
# and ends with status 1, before any window is made. Usage: no_display.sh path/to/quarvel
set -eu
program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
expected="quarvel: this program needs a graphical display (X11 or Wayland), and none was found"
failed=0

# One case: its name, then the environment settings it adds to an environment without any.
check() {
    local name=$1 status=0
    shift
    (cd "$work" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" \
        timeout 20 "$program") >"$work/out" 2>"$work/err" </dev/null || status=$?
    if [ "$status" -ne 1 ]; then
        echo "FAIL $name: exit status $status, expected 1" >&2
        failed=1
    fi
    if [ "$(cat "$work/err")" != "$expected" ] || [ -s "$work/out" ]; then
        echo "FAIL $name: the program said:" >&2
        cat "$work/out" "$work/err" >&2
        failed=1
    fi
}

check NothingSet
check EmptyDisplay DISPLAY=
check X11AskedForWithoutDisplay QT_QPA_PLATFORM=xcb
check X11WithOptionsWithoutDisplay QT_QPA_PLATFORM=xcb:nograb
check WaylandAskedForWithoutDisplay QT_QPA_PLATFORM=wayland DISPLAY=:99
check EitherAskedForNeitherFound "QT_QPA_PLATFORM=wayland;xcb"
[ "$failed" -eq 0 ] || exit 1
echo "no-display runs passed"
