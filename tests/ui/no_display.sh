#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program where no display can be found or reached and checks that it says so in
# one line and ends with status 1, before any window is made: no display named, one named that is
# not there, a Wayland socket that is not there, an X server that refuses the program, a platform
# that the toolkit cannot start. Usage: no_display.sh path/to/quarvel
set -eu
program=$(realpath "$1")
work=$(mktemp -d)
mkdir "$work/tmp"
xvfb_pid=
finish() {
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap finish EXIT
expected="quarvel: this program needs a graphical display (X11 or Wayland), and none was found"
failed=0

# One case: its name, then the environment settings it adds to an environment without any.
check() {
    local name=$1 status=0
    shift
    # No runtime folder set, as for root in a plain terminal: the one the program makes for
    # itself in the temporary folder must go again.
    (cd "$work" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR \
        TMPDIR="$work/tmp" "$@" timeout 20 "$program") >"$work/out" 2>"$work/err" </dev/null ||
        status=$?
    if [ "$status" -ne 1 ]; then
        echo "FAIL $name: exit status $status, expected 1" >&2
        failed=1
    fi
    if [ "$(cat "$work/err")" != "$expected" ] || [ -s "$work/out" ]; then
        echo "FAIL $name: the program said:" >&2
        cat "$work/out" "$work/err" >&2
        failed=1
    fi
    if [ -n "$(ls -A "$work/tmp")" ]; then
        echo "FAIL $name: left in the temporary folder: $(ls -A "$work/tmp")" >&2
        rm -rf "${work:?}/tmp/"*
        failed=1
    fi
}

check NothingSet
check EmptyDisplay DISPLAY=
check X11AskedForWithoutDisplay QT_QPA_PLATFORM=xcb
check X11WithOptionsWithoutDisplay QT_QPA_PLATFORM=xcb:nograb
check WaylandAskedForWithoutDisplay QT_QPA_PLATFORM=wayland DISPLAY=:99
check EitherAskedForNeitherFound "QT_QPA_PLATFORM=wayland;xcb"
# A display number that no X server has: no socket of that number in the X servers' folder.
stale=
for n in $(seq 700 799); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { stale=$n; break; }
done
check StaleDisplay DISPLAY=":$stale"
check StaleDisplayForX11 DISPLAY=":$stale" QT_QPA_PLATFORM=xcb
check WaylandSocketMissing QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-none \
    XDG_RUNTIME_DIR="$work"
check WaylandSessionWithoutEither XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR="$work"
check PlatformTheToolkitCannotStart QT_QPA_PLATFORM=no-such-platform

# An X server that accepts only the holders of its cookie, and a program that has none.
if command -v Xvfb >/dev/null && command -v xauth >/dev/null; then
    cookie=$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')
    xauth -q -f "$work/cookie" add :0 . "$cookie" 2>/dev/null
    exec 3>"$work/display"
    Xvfb -displayfd 3 -auth "$work/cookie" -nolisten tcp -screen 0 320x200x24 \
        >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    exec 3>&-
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    if [ -s "$work/display" ]; then
        refused=":$(head -n1 "$work/display")"
        # The server takes any cookie of its file; a client looks for its display's number.
        xauth -q -f "$work/cookie" add "$refused" . "$cookie" 2>/dev/null
        # The server answers the holder of the cookie, and refuses the program without it.
        if XAUTHORITY="$work/cookie" DISPLAY="$refused" xdpyinfo >/dev/null 2>&1 ||
            XAUTHORITY="$work/cookie" DISPLAY="$refused" xdotool getdisplaygeometry >/dev/null 2>&1; then
            check RefusedConnection DISPLAY="$refused" HOME="$work" XAUTHORITY="$work/none"
        else
            echo "FAIL RefusedConnection: the X server does not answer even with its cookie" >&2
            failed=1
        fi
    else
        echo "FAIL RefusedConnection: Xvfb did not start: $(cat "$work/xvfb.log")" >&2
        failed=1
    fi
else
    echo "FAIL RefusedConnection: Xvfb and xauth are needed (scripts/test-packages)" >&2
    failed=1
fi
[ "$failed" -eq 0 ] || exit 1
echo "no-display runs passed"
