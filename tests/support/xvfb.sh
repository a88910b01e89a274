# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the test scripts that run the real program under a private X server; sourced, not run.
# Sets up a work folder and an Xvfb on a free display, and offers waits on windows by name. The
# scripts run with errexit, so a wait that fails inside $(...) ends the script too.
set -eu
program=$(realpath "$1")

work=$(mktemp -d)
xvfb_pid=
reader_pid=
wm_pid=

cleanup() {
    if [ -n "$reader_pid" ]; then kill "$reader_pid" 2>/dev/null || true; fi
    if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    chmod -R u+rwX "$work" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$work/reader.err" ]; then
        echo "the program's standard error:" >&2
        tail -c 2000 "$work/reader.err" >&2
    fi
    exit 1
}

# Waits for a visible window whose name matches the pattern, other than the given ids, and
# prints its id.
window() {
    local pattern=$1 id i
    shift
    for i in $(seq 1 400); do
        for id in $(xdotool search --onlyvisible --name "$pattern" 2>/dev/null); do
            case " $* " in *" $id "*) ;; *) echo "$id"; return 0 ;; esac
        done
        sleep 0.05
    done
    fail "no visible window named /$pattern/"
}

# Waits until the clipboard holds the text, asked for as UTF-8.
clipboard_is() {
    local clipboard= i
    for i in $(seq 1 100); do
        clipboard=$(xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null || true)
        [ "$clipboard" = "$1" ] && return 0
        sleep 0.05
    done
    fail "the clipboard holds '$clipboard', expected '$1'"
}

# Waits until no visible window's name matches the pattern.
gone() {
    local i
    for i in $(seq 1 400); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.05
    done
    fail "window /$1/ is still on show"
}

# The most memory the program may take: far more than it needs, far less than the machine has,
# so that a run that would read without end meets std::bad_alloc rather than taking the memory of
# every test beside it. AddressSanitizer reserves a vast address space, so its build is held by
# its resident size instead, over which it stops.
memory_limit_mb=1536
if ldd "$program" 2>/dev/null | grep -q libasan; then
    export ASAN_OPTIONS="${ASAN_OPTIONS:-}:hard_rss_limit_mb=$memory_limit_mb"
    address_space=unlimited
else
    address_space=$((memory_limit_mb * 1024))
fi

# Runs the program in the folder in the background, its standard error kept in
# $work/reader.err; any further words go before it (a user switch, say).
start_reader() {
    local folder=$1
    shift
    (cd "$folder" && ulimit -v "$address_space" && exec "$@" "$program") 2>"$work/reader.err" &
    reader_pid=$!
}

# Fails unless the program's standard error holds the text; a data file's message is printed
# there as well as shown.
said() {
    grep -qF -- "$1" "$work/reader.err" || fail "the program did not say: $1"
}

# Past the title window into the reading; sets main to the main window.
continue_reading() {
    local title
    title=$(window '^Quarvel Dravonis$')
    timeout 10 xdotool windowfocus --sync "$title" key alt+p || fail "the title window took no key"
    main=$(window 'Capitulum  1$')
}

# Clicks the main window at a point of its client area, which lies below the menu bar (393 px
# high); any further words go to xdotool's click (--repeat 2, say).
click_main() {
    local height
    height=$(xdotool getwindowgeometry --shell "$main" | sed -n 's/^HEIGHT=//p')
    xdotool mousemove --window "$main" "$1" $((height - 393 + $2)) click "${@:3}" 1
}

# A double-click on the first word of the Latin text looks it up.
look_up_first_word() {
    click_main 40 26 --repeat 2 --delay 50
}

# Waits for the program to end and sets status to its exit status; fails when it does not end.
wait_reader() {
    local i
    for i in $(seq 1 400); do
        kill -0 "$reader_pid" 2>/dev/null || break
        sleep 0.05
    done
    if kill -0 "$reader_pid" 2>/dev/null; then fail "the program did not end"; fi
    status=0
    wait "$reader_pid" || status=$?
    reader_pid=
}

# From the main window through Exit to the title window and Quit; fails unless the program then
# ends with status 0. A word given goes before the complaint (the run, say).
exit_and_quit() {
    local who=${1:+$1: } title
    timeout 10 xdotool windowfocus --sync "$main" key alt+x || fail "${who}the main window took no key"
    title=$(window '^Quarvel Dravonis$')
    timeout 10 xdotool windowfocus --sync "$title" key alt+d || fail "${who}the title window took no key"
    wait_reader
    [ "$status" -eq 0 ] || fail "${who}the program ended with status $status on Quit"
}

# Answers the message box given with Return; fails unless the program then ends with status 1,
# not by a signal. A further word goes before each complaint.
answer_message() {
    local who=${2:+$2: }
    xdotool windowfocus --sync "$1" key Return
    wait_reader
    [ "$status" -lt 128 ] || fail "${who}the program ended by signal $((status - 128))"
    [ "$status" -eq 1 ] || fail "${who}the program ended with status $status after its message"
}

# The good data files into the folder: 21 paragraphs (or as many as the second argument says), an
# index and a lexicon, a preface.
good_data() {
    local n
    mkdir -p "$1"
    for n in $(seq 1 "${2:-21}"); do
        printf 'Nota ~a capituli %s.\r\n#\r\nGallia est omnis divisa in partes %s.\r\n*\r\n' "$n" "$n"
    done >"$1/quarvel.txt"
    printf 'gallia\r\n/gallia/galliae/\r\nomnis\r\n/omnis/omne/\r\n' >"$1/quahdwds.dat"
    printf 'gallia, -ae, f.: Gaul\r\nomnis, -e: all\r\n' >"$1/qualex.txt"
    printf 'Praefatio.\r\nFinis.\r\n' >"$1/preface.doc"
}

# A private X server on a free display. -noreset keeps it from resetting whenever its last
# client leaves (after each xdotool call, or between two runs of the program), when a client
# that connects just then is refused. The screen is 1024 x 768 unless a size is given (1280x1024).
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    local i
    for i in $(seq 1 200); do
        [ -s "$work/display" ] && break
        sleep 0.05
    done
    [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=":$(head -n1 "$work/display")"
    export QT_QPA_PLATFORM=xcb
}

# A window manager on the private X server, for the runs that need frames around the windows;
# ends the script with status 77 (skipped) when none is installed.
start_window_manager() {
    command -v openbox >/dev/null || {
        echo "SKIP: openbox is not installed (scripts/test-packages lists it)"
        exit 77
    }
    HOME="$work" openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    local i
    for i in $(seq 1 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.05
    done
    fail "openbox did not start: $(cat "$work/openbox.log")"
}

# The position of a window's frame's outer corner on the screen and the size of its client area,
# as "X Y WIDTH HEIGHT"; without a window manager the frame is the window itself.
frame_and_client() {
    local id=$1 info x y w h extents left=0 top=0
    info=$(xwininfo -id "$id")
    x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
    w=$(sed -n 's/^ *Width: *//p' <<<"$info")
    h=$(sed -n 's/^ *Height: *//p' <<<"$info")
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p')
    if [ -n "$extents" ]; then
        left=$(cut -d, -f1 <<<"$extents" | tr -d ' ')
        top=$(cut -d, -f3 <<<"$extents" | tr -d ' ')
    fi
    echo "$((x - left)) $((y - top)) $w $h"
}
