#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program under Xvfb and rewrites its paragraph file in place while the reading
# holds it open, to a version of the same size ("cat new > quarvel.txt"); then steps forward. Each
# paragraph on show, copied from the Latin text box through the clipboard, must be one version's
# whole, never the old version's first lines joined to the new one's last. With "time-put-back",
# the rewrite's last-write time is then set back to the old version's, as a copy that keeps times
# does: the file's change time, which no program sets back, still shows it.
# Usage: rewritten_file.sh path/to/quarvel [time-put-back]
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../support/xvfb.sh"

data="$work/data"
good_data "$data"
# 21 paragraphs of about 80 KB, more than the reader reads at once; the versions differ only in
# the word of every Latin line.
version() {
    local n
    for n in $(seq 1 21); do
        printf 'Nota capituli %s.\r\n#\r\n' "$n"
        yes "Gallia $1 est omnis divisa, capitulum $(printf %02d "$n")." | head -n 2500 | sed 's/$/\r/'
        printf '*\r\n'
    done
}
version vetus >"$data/quarvel.txt"
version novus >"$work/new"
[ "$(stat -c %s "$data/quarvel.txt")" = "$(stat -c %s "$work/new")" ] || fail "the versions differ in size"

# The Latin text on show through the clipboard: all of it selected, then looked up.
shown_text() {
    click_main 200 200
    xdotool windowfocus --sync "$main" key ctrl+a Return
    sleep 0.3
    xclip -o -selection clipboard 2>/dev/null
}

# Fails unless the text is paragraph n of one version, whole.
one_version() {
    local n=$1 kinds
    kinds=$(printf '%s\n' "$text" | sort -u)
    [ "$(printf '%s\n' "$text" | wc -l)" = 2500 ] || fail "paragraph $n has $(printf '%s\n' "$text" | wc -l) lines, not 2500"
    case "$kinds" in
    "Gallia vetus est omnis divisa, capitulum $(printf %02d "$n")." | \
        "Gallia novus est omnis divisa, capitulum $(printf %02d "$n").") ;;
    *) fail "paragraph $n joins lines of two versions: $(printf '%s\n' "$kinds" | sed 's/ est.*//' | uniq -c | tr '\n' ' ')" ;;
    esac
}

start_xvfb
start_reader "$data"
continue_reading
for n in 2 3 4; do
    click_main 436 366
    window "Capitulum  $n\$" >/dev/null
done
sleep 1.1
touch -r "$data/quarvel.txt" "$work/written"
cat "$work/new" >"$data/quarvel.txt"
if [ "${2:-}" = time-put-back ]; then
    touch -m -r "$work/written" "$data/quarvel.txt"
    [ "$(stat -c %Y.%y "$data/quarvel.txt")" = "$(stat -c %Y.%y "$work/written")" ] ||
        fail "the last-write time was not put back"
fi
for n in 5 6 7 8; do
    click_main 436 366
    window "Capitulum  $n\$" >/dev/null
    text=$(shown_text)
    one_version "$n"
    case "$text" in *novus*) ;; *) fail "paragraph $n is not the new version's" ;; esac
done
exit_and_quit
echo "rewritten file${2:+ ($2)}: paragraphs 5 to 8 each of one version, the new one"
