#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole session of the real program under Xvfb in a data folder made read-only: start,
# Continue, steps, a view switch, jumps, lookups, the about window, language switches, Exit,
# Continue again, Exit and Quit. Afterwards no file in the data folder, which is the working
# folder, or in the home folder given to the program may have changed, and none may have been
# added. Usage: read_only_session.sh path/to/quarvel
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../support/xvfb.sh"

data="$work/data"
home="$work/home"
good_data "$data"
mkdir "$home"
chmod a-w "$data"/* "$data"

# Every entry under the folders with its kind, size, mode and time of change, and the checksum of
# every file.
listing() {
    local dir
    for dir in "$data" "$home"; do
        (cd "$dir" && find . -printf '%y %s %m %T@ %p\n' | sort &&
            find . -type f -exec sha256sum {} + | sort -k 2)
    done
}
listing >"$work/before"

start_xvfb
start_reader "$data" env HOME="$home" XDG_CONFIG_HOME="$home/.config" \
    XDG_CACHE_HOME="$home/.cache" XDG_DATA_HOME="$home/.local/share"

forward() { click_main 436 366; }
back() { click_main 60 366; }
jump() {
    local prompt
    xdotool windowfocus --sync "$main" key alt+"$1"
    prompt=$(window '^Quarvel$')
    xdotool windowfocus --sync "$prompt" type "$2"
    xdotool key Return
    gone '^Quarvel$'
}

# Waits until the clipboard holds the word that a lookup put there.
clipboard_is() {
    local i
    for i in $(seq 1 100); do
        [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ] && return 0
        sleep 0.05
    done
    fail "the clipboard holds '$(xclip -o -selection clipboard 2>/dev/null)', expected '$1'"
}

title=$(window '^Quarvel Dravonis$')
xdotool windowfocus --sync "$title" key alt+p
main=$(window 'Capitulum  1$')
forward
window 'Capitulum  2$' >/dev/null
forward
window 'Capitulum  3$' >/dev/null
back
window 'Capitulum  2$' >/dev/null
xdotool windowfocus --sync "$main" key alt+o
jump e 21
window 'Capitulum  21$' >/dev/null
forward
xdotool windowfocus --sync "$main" key alt+o
jump e 7
window 'Capitulum  7$' >/dev/null
click_main 40 26 --repeat 2 --delay 50
clipboard_is Gallia
click_main 104 26 --repeat 2 --delay 50
clipboard_is omnis
xdotool windowfocus --sync "$main" key alt+d
about=$(window '^De hoc opere$')
xdotool windowfocus --sync "$about" key x
gone '^De hoc opere$'
xdotool windowfocus --sync "$main" key F5
jump c 3
window 'Capitulum  3$' >/dev/null
xdotool windowfocus --sync "$main" key alt+a
about=$(window '^About this work$')
xdotool windowfocus --sync "$about" key x
gone '^About this work$'
xdotool windowfocus --sync "$main" key alt+x
title=$(window '^Quarvel Dravonis$')
xdotool windowfocus --sync "$title" key F5
xdotool windowfocus --sync "$title" key alt+p
main=$(window 'Capitulum  3$')
back
window 'Capitulum  2$' >/dev/null
exit_and_quit

listing >"$work/after"
diff -u "$work/before" "$work/after" >&2 || fail "the session changed or added files"
echo "read-only session: $(grep -c '' "$work/before") entries checked, nothing written"
