#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program under a private X server with each command line of the table below and
# checks what it prints on each stream and its exit status: no argument opens the reading (and
# Quit ends it with 0); --help and --version print one line on the standard output, status 0;
# any other argument, the toolkit's own options among them, one usage line on the standard error,
# status 2, and no window. Usage: command_line.sh path/to/quarvel
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../support/xvfb.sh
source "$here/../support/xvfb.sh"

start_xvfb
data="$work/data"
good_data "$data"
usage='quarvel: takes no argument but --help or --version; usage: quarvel [--help | --version]'
version="quarvel $(sed -n 's/^project(quarvel VERSION \([0-9.]*\).*/\1/p' "$here/../../CMakeLists.txt")"

# One row: its name, the status, the expected standard output, the expected standard error, the
# arguments.
row() {
    local name=$1 want=$2 out=$3 err=$4 got=0
    shift 4
    (cd "$data" && exec timeout 20 "$program" "$@") >"$work/out" 2>"$work/err" </dev/null || got=$?
    [ "$got" -eq "$want" ] || fail "$name: exit status $got, expected $want"
    [ "$(cat "$work/out")" = "$out" ] || fail "$name: standard output '$(cat "$work/out")', expected '$out'"
    [ "$(cat "$work/err")" = "$err" ] || fail "$name: standard error '$(cat "$work/err")', expected '$err'"
    [ "$(wc -l <"$work/out")" -le 1 ] || fail "$name: more than one line printed"
    if xdotool search --onlyvisible --name 'Quarvel' >/dev/null 2>&1; then
        fail "$name: a window was shown"
    fi
}

help=$(cd "$data" && "$program" --help)
case "$help" in "Usage: quarvel [--help | --version]"*) ;; *) fail "--help printed '$help'" ;; esac

#   name                 status  stdout     stderr   arguments
row "help"               0       "$help"    ""       --help
row "version"            0       "$version" ""       --version
row "toolkit reverse"    2       ""         "$usage" -reverse
row "toolkit platform"   2       ""         "$usage" -platform offscreen
row "a word"             2       ""         "$usage" x
row "help and more"      2       ""         "$usage" --help x
row "empty argument"     2       ""         "$usage" ""

# No argument: the reading opens, and Quit ends it with status 0, having printed nothing.
start_reader "$data"
continue_reading
exit_and_quit "no argument"
[ ! -s "$work/reader.err" ] || fail "no argument: the program printed $(cat "$work/reader.err")"
echo "PASS: every command line"
