#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real index generator or data checker on one bad or odd file, within a time limit and
# an address-space limit far above what either needs, and checks its exact messages and status.
# Every run of the generator that fails must leave the old index byte for byte as it was.
# Usage: bad_file.sh path/to/quarvel-hdwgen path/to/quarvel-datacheck path/to/data ROW; the
# generator's rows read the source list of the data folder and compare with its index.
set -eu
hdwgen=$(realpath "$1")
datacheck=$(realpath "$2")
data=$(realpath "$3")
row=$4

work=$(mktemp -d)
trap 'chmod -R u+rwX "$work" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
here=$(pwd -P)

fail() {
    echo "FAIL: $row: $*" >&2
    exit 1
}

# What the tools may take: a minute, and an address space of 1 GiB (the generator needs about
# 10 MB, the checker about 10 MB more than the data it compares).
limit=(timeout 60 prlimit --as=$((1 << 30)) --)
# A build with AddressSanitizer reserves terabytes of address space for its shadow memory, so
# there the tools run within a time limit alone, five times as long for its unoptimised code, and
# the rows about running out of memory are left out.
sanitized=false
if ldd "$hdwgen" 2>/dev/null | grep -q libasan; then
    sanitized=true
    limit=(timeout 300)
fi
# Sets the address-space limit of a row about running out of memory to $1 bytes, or ends the row
# as skipped in a sanitizer build.
memory_limit() {
    if $sanitized; then
        echo "SKIP: an address-space limit cannot be set on a build with AddressSanitizer"
        exit 77
    fi
    limit=(timeout 60 prlimit --as="$1" --)
}
as=()

# Runs the tool in the work folder; sets status, out and err.
run() {
    set +e
    "${as[@]}" "${limit[@]}" "$@" >"$work/out" 2>"$work/err"
    status=$?
    set -e
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}

# Makes the tools run as the unprivileged user nobody, for whom a chmod 000 file is unreadable;
# nobody runs copies of them from the work folder, which it can enter.
as_nobody() {
    if [ "$(id -u)" -ne 0 ]; then
        return
    fi
    as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    "${as[@]}" true 2>/dev/null || {
        echo "SKIP: running as root, and cannot switch to the user nobody"
        exit 77
    }
    chmod 755 "$work"
    mkdir -m 755 "$work/bin"
    cp "$hdwgen" "$datacheck" "$work/bin/"
    hdwgen="$work/bin/$(basename "$hdwgen")"
    datacheck="$work/bin/$(basename "$datacheck")"
}

# A unix socket at the path, left behind when the process that made it ends.
make_socket() {
    perl -MIO::Socket::UNIX -e 'IO::Socket::UNIX->new(Local => $ARGV[0], Listen => 1) or die' "$1"
}

expect_status() {
    [ "$status" -eq "$1" ] || fail "status $status, expected $1; stdout: ${out:0:2000}; stderr: ${err:0:2000}"
}

expect_err() {
    [ "$err" = "$1" ] || fail "standard error was:
${err:0:3000}
expected:
$1"
}

# The generator: an old index and form file in place (the form file beside the index by
# default).
old_index() {
    printf 'old\r\n/old/\r\n' >idx
    printf '@old\r\nold interj\r\n' >quaforms.dat
    chmod 640 idx quaforms.dat
    old_sum=$(sha256sum idx quaforms.dat)
}
index_untouched() {
    [ "$(sha256sum idx quaforms.dat)" = "$old_sum" ] || fail "the old index or form file was changed"
    [ "$(stat -c %a idx)" = 640 ] || fail "the old index lost its permissions"
    leftovers && fail "a temporary file was left: $(ls -a)"
    return 0
}
# Whether a file of a run is left beside the index or the form file.
leftovers() {
    ls -a | grep -Eq '^\.?(idx|quaforms\.dat)\.'
}
# The generator killed at a step of its writing: at the given system call (its nth), or as it
# ends; then the old or the new index, each with its own form file or none, and what it left is
# removed by the next run, which writes the pair.
killed_at() {
    command -v strace >/dev/null || {
        echo "SKIP: strace is not installed (scripts/test-packages lists it)"
        exit 77
    }
    local probe=0
    strace -f -o /dev/null -e inject=exit_group:signal=KILL true 2>/dev/null || probe=$?
    [ $probe -eq 137 ] || {
        echo "SKIP: strace cannot stop a program here"
        exit 77
    }
    old_index && cp "$data/headwords.txt" src
    run strace -f -o /dev/null -e trace="$1" -e inject="$1":signal=KILL:when="$2" "$hdwgen" src idx
    expect_status 137
}
next_run_writes_the_pair() {
    # Files that only look like what a run leaves are the user's, and stay.
    for decoy in idx.backup .idx.hdwgen-toolong .idx.hdwgen-ab.def; do printf 'mine\r\n' >"$decoy"; done
    run "$hdwgen" src idx
    expect_status 0
    index_written
    for decoy in idx.backup .idx.hdwgen-toolong .idx.hdwgen-ab.def; do
        [ -f "$decoy" ] || fail "the next run removed $decoy, which no run made"
        rm "$decoy"
    done
    leftovers && fail "the next run left a file of the killed one: $(ls -a)"
    return 0
}
# The new index and form file are those shipped, with the old files' permissions.
index_written() {
    cmp -s idx "$data/quahdwds.dat" || fail "the index differs from the shipped one"
    cmp -s quaforms.dat "$data/quaforms.dat" || fail "the form file differs from the shipped one"
    [ "$(stat -c %a idx)" = 640 ] || fail "the new index did not keep the old one's permissions"
}

# The checker: a small data set that passes every check in the folder d, a copy of it in g; the
# report lines the row expects besides the summary: every line of the report but notes must be
# one of them, and each must be there.
good_data() {
    mkdir g
    for p in $(seq 1 21); do
        printf 'Nota paragraphi %s: arm~orum meminit.\r\n#\r\nArma virumque cano.\r\n*\r\n' "$p"
    done >g/quarvel.txt
    printf '%s\r\n' arma /arma/armorum/ vir /vir/viri/virum/virumque/ cano /cano/canis/canit/ \
        >g/quahdwds.dat
    printf '%s\r\n' 'arma, -~orum n. pl.: arms' 'vir, vir~i m.: man' 'cano, canere: to sing' \
        >g/qualex.txt
    printf '%s\r\n' 'Praefatio.' 'Ad lectorem.' >g/preface.doc
    printf '%s\r\n' @arma 'arma nom pl' 'arm~orum gen pl' @vir 'vir nom sg' 'vir~i gen sg' \
        'virum acc sg' @cano 'can~o 1 sg pres act ind' 'canis 2 sg pres act ind' \
        'canit 3 sg pres act ind' >g/quaforms.dat
    cp -r g d
    folder=$(cd d && pwd -P)
}
passed="d: all checks passed (21 paragraphs, 3 words, 3 headwords)"
report_is() {
    local summary=$1 line
    shift
    local body
    body=$(printf '%s\n' "$out" | sed '$d' | grep -v ': note: ' || true)
    [ "$(printf '%s\n' "$out" | tail -n 1)" = "$summary" ] ||
        fail "summary was: $(printf '%s\n' "$out" | tail -n 1); expected: $summary"
    for line in "$@"; do
        printf '%s\n' "$body" | grep -Fxq -- "$line" || fail "no line \"$line\" in the report:
${out:0:3000}"
    done
    while IFS= read -r line; do
        [ -z "$line" ] && continue
        local known=no expected
        for expected in "$@"; do [ "$line" = "$expected" ] && known=yes; done
        [ "$known" = yes ] || fail "unexpected line \"${line:0:300}\" in the report"
    done <<<"$body"
}
start_folder="in the folder the program was started in"

case $row in
# --- the generator's source list --------------------------------------------------------------
HdwgenSourceIsAFolder)
    old_index && mkdir src
    run "$hdwgen" src idx
    expect_status 2
    expect_err "quarvel-hdwgen: src: this is a folder, not a file, $start_folder ($here)"
    index_untouched
    ;;
HdwgenSourceIsAFifo)
    old_index && mkfifo src
    run "$hdwgen" src idx
    expect_status 2
    expect_err "quarvel-hdwgen: src: this is not a regular file, $start_folder ($here)"
    index_untouched
    ;;
HdwgenSourceIsASocket)
    old_index && make_socket src
    run "$hdwgen" src idx
    expect_status 2
    expect_err "quarvel-hdwgen: src: this is not a regular file, $start_folder ($here)"
    index_untouched
    ;;
HdwgenSourceIsDevZero)
    old_index && ln -s /dev/zero src
    run "$hdwgen" src idx
    expect_status 2
    expect_err "quarvel-hdwgen: src: this is not a regular file, $start_folder ($here)"
    index_untouched
    ;;
HdwgenSourceIsASymlinkLoop)
    old_index && ln -s src src
    run "$hdwgen" src idx
    expect_status 2
    expect_err "quarvel-hdwgen: src: the file cannot be opened: Too many levels of symbolic links"
    index_untouched
    ;;
HdwgenSourceUnreadable)
    as_nobody
    old_index && cp "$data/headwords.txt" src && chmod 000 src
    run "$hdwgen" src idx
    expect_status 2
    expect_err "quarvel-hdwgen: src: the file cannot be opened: Permission denied"
    index_untouched
    ;;
HdwgenSourceMissing)
    old_index
    run "$hdwgen" src idx
    expect_status 2
    expect_err "quarvel-hdwgen: src: the file is missing from the folder the program was started in ($here)"
    index_untouched
    ;;
HdwgenSourceSparse2GB)
    old_index && truncate -s 2G src
    run "$hdwgen" src idx
    expect_status 2
    expect_err "quarvel-hdwgen: src: line 1 is longer than the reader shows (at most 20000 bytes)"
    index_untouched
    ;;
HdwgenSourceOfTenMillionLines)
    old_index && head -c 10000000 /dev/zero | tr '\0' '\n' >src
    run "$hdwgen" src idx
    expect_status 2
    expect_err "quarvel-hdwgen: src: line 524289 makes the source list longer than the generator reads (at most 524288 bytes)"
    index_untouched
    ;;
HdwgenSourceCrOnly | HdwgenSourceLfOnly)
    old_index
    if [ "$row" = HdwgenSourceCrOnly ]; then
        tr -d '\n' <"$data/headwords.txt" >src
    else
        tr -d '\r' <"$data/headwords.txt" >src
    fi
    run "$hdwgen" src idx
    expect_status 0
    expect_err ""
    index_written
    ;;
HdwgenSourceLineAtTheLimit)
    old_index
    { printf '#%s\r\n' "$(head -c 19999 /dev/zero | tr '\0' x)"; cat "$data/headwords.txt"; } >src
    run "$hdwgen" src idx
    expect_status 0
    index_written
    ;;
HdwgenSourceLineOverTheLimit)
    old_index
    { cat "$data/headwords.txt"; printf '#%s\r\n' "$(head -c 20000 /dev/zero | tr '\0' x)"; } >src
    lines=$(($(wc -l <"$data/headwords.txt") + 1))
    run "$hdwgen" src idx
    expect_status 2
    expect_err "quarvel-hdwgen: src: line $lines is longer than the reader shows (at most 20000 bytes)"
    index_untouched
    ;;
HdwgenSourceWithoutAHeadword)
    old_index && printf '# nothing yet\r\n\r\n' >src
    run "$hdwgen" src idx
    expect_status 1
    expect_err "src: the list holds no headword; an index of none would find no word"
    index_untouched
    ;;
HdwgenSourceOfManyErrors)
    old_index && for i in $(seq 1 1000); do echo "bad$i"; done >src
    run "$hdwgen" src idx
    expect_status 1
    expected=$(for i in $(seq 1 100); do echo "src:$i: expected KEY | CLASS | PARTS"; done
        echo "... and 900 more errors not shown")
    expect_err "$expected"
    index_untouched
    ;;
# --- the generator's index ----------------------------------------------------------------------
HdwgenIndexIsAFifo)
    cp "$data/headwords.txt" src && mkfifo idx
    run "$hdwgen" src idx
    expect_status 2
    expect_err "quarvel-hdwgen: idx: this is not a regular file; only a regular file is written"
    [ -p idx ] || fail "the FIFO was replaced"
    [ -e quaforms.dat ] && fail "a form file was written"
    ;;
HdwgenFormFileIsAFifo)
    old_index && rm quaforms.dat && mkfifo quaforms.dat && cp "$data/headwords.txt" src
    run "$hdwgen" src idx
    expect_status 2
    expect_err "quarvel-hdwgen: quaforms.dat: this is not a regular file; only a regular file is written"
    [ -p quaforms.dat ] || fail "the FIFO was replaced"
    [ "$(sha256sum idx)" = "$(printf 'old\r\n/old/\r\n' | sha256sum | sed 's/-$/idx/')" ] ||
        fail "the old index was changed"
    ;;
HdwgenIndexIsAFolder)
    cp "$data/headwords.txt" src && mkdir idx
    run "$hdwgen" src idx
    expect_status 2
    expect_err "quarvel-hdwgen: idx: this is a folder, not a file"
    [ -d idx ] || fail "the folder was replaced"
    ;;
HdwgenIndexIsASymlinkLoop)
    cp "$data/headwords.txt" src && ln -s idx idx
    run "$hdwgen" src idx
    expect_status 2
    expect_err "quarvel-hdwgen: idx: cannot be looked at: Too many levels of symbolic links"
    ;;
HdwgenIndexInAnUnwritableFolder)
    as_nobody
    old_index && cp "$data/headwords.txt" src && chmod 644 idx quaforms.dat src && chmod 755 "$work"
    old_sum=$(sha256sum idx quaforms.dat)
    run "$hdwgen" src idx
    expect_status 2
    expect_err "quarvel-hdwgen: idx: no temporary file can be made beside it: Permission denied"
    [ "$(sha256sum idx quaforms.dat)" = "$old_sum" ] || fail "the old files were changed"
    ;;
HdwgenIndexThroughALink)
    old_index && cp "$data/headwords.txt" src && mkdir real && mv idx real/idx && ln -s real/idx idx
    run "$hdwgen" src idx
    expect_status 0
    [ -L idx ] || fail "the link was replaced by a file"
    cmp -s real/idx "$data/quahdwds.dat" || fail "the linked index differs from the shipped one"
    cmp -s quaforms.dat "$data/quaforms.dat" || fail "the form file differs from the shipped one"
    ;;
# --- the generator's two files: the same path, killed at each step ------------------------------
HdwgenIndexIsTheFormFile | HdwgenIndexIsTheSource | HdwgenFormFileIsTheSource | HdwgenFormFileLinksToTheIndex)
    old_index && cp "$data/headwords.txt" src && ln -s idx link
    sum=$(sha256sum src idx quaforms.dat)
    case $row in
    HdwgenIndexIsTheFormFile) args=(src idx idx) said="the index idx and the form file idx" ;;
    HdwgenIndexIsTheSource) args=(src src) said="the source list src and the index src" ;;
    HdwgenFormFileIsTheSource) args=(src idx ./src) said="the source list src and the form file ./src" ;;
    HdwgenFormFileLinksToTheIndex) args=(src idx link) said="the index idx and the form file link" ;;
    esac
    run "$hdwgen" "${args[@]}"
    expect_status 2
    expect_err "quarvel-hdwgen: $said are the same file; nothing was written"
    [ "$(sha256sum src idx quaforms.dat)" = "$sum" ] || fail "a file was changed"
    leftovers && fail "a temporary file was left: $(ls -a)"
    ;;
HdwgenKilledBeforeTheRenames)
    # Both new files written beside the old ones, nothing renamed: the old pair.
    killed_at rename 1
    leftovers || fail "the killed run left no file of its own to remove"
    [ "$(sha256sum idx quaforms.dat)" = "$old_sum" ] || fail "the old pair was changed"
    next_run_writes_the_pair
    ;;
HdwgenKilledAfterTheFormFileIsMovedAside)
    # The old form file moved aside, the old index in place: the index alone.
    killed_at rename 2
    leftovers || fail "the killed run left no file of its own to remove"
    [ "$(sha256sum idx)" = "$(printf 'old\r\n/old/\r\n' | sha256sum | sed 's/-$/idx/')" ] ||
        fail "the old index was changed"
    [ -e quaforms.dat ] && fail "the old form file is beside the old index"
    next_run_writes_the_pair
    ;;
HdwgenKilledBetweenTheRenames)
    # The new index in place, the new form file not yet: the new index alone, never beside the
    # old form file.
    killed_at rename 3
    leftovers || fail "the killed run left no file of its own to remove"
    cmp -s idx "$data/quahdwds.dat" || fail "the new index is not in place"
    [ -e quaforms.dat ] && fail "a form file is beside the new index: $(head -c 100 quaforms.dat)"
    next_run_writes_the_pair
    ;;
HdwgenKilledAfterTheRenames)
    killed_at exit_group 1
    index_written
    leftovers && fail "a file was left: $(ls -a)"
    next_run_writes_the_pair
    ;;
# --- the checker ----------------------------------------------------------------------------------
DatacheckLexiconIsAFolder)
    good_data && rm d/qualex.txt && mkdir d/qualex.txt
    run "$datacheck" d
    expect_status 1
    report_is "1 fault in d" \
        "qualex.txt: this is a folder, not a file, $start_folder ($folder)"
    ;;
DatacheckIndexIsAFifo)
    good_data && rm d/quahdwds.dat && mkfifo d/quahdwds.dat
    run "$datacheck" d
    expect_status 1
    report_is "1 fault in d" \
        "quahdwds.dat: this is not a regular file, $start_folder ($folder)"
    ;;
DatacheckLexiconIsASocket)
    good_data && rm d/qualex.txt && make_socket d/qualex.txt
    run "$datacheck" d
    expect_status 1
    report_is "1 fault in d" \
        "qualex.txt: this is not a regular file, $start_folder ($folder)"
    ;;
DatacheckParagraphFileIsDevZero)
    good_data && rm d/quarvel.txt && ln -s /dev/zero d/quarvel.txt
    run "$datacheck" d
    expect_status 1
    report_is "1 fault in d" \
        "quarvel.txt: this is not a regular file, $start_folder ($folder)"
    ;;
DatacheckLexiconIsASymlinkLoop)
    good_data && rm d/qualex.txt && ln -s qualex.txt d/qualex.txt
    run "$datacheck" d
    expect_status 1
    report_is "1 fault in d" \
        "qualex.txt: the file cannot be opened: Too many levels of symbolic links"
    ;;
DatacheckLexiconUnreadable)
    as_nobody
    good_data && chmod 755 d && chmod 644 d/* && chmod 000 d/qualex.txt
    run "$datacheck" d
    expect_status 1
    report_is "1 fault in d" "qualex.txt: the file cannot be opened: Permission denied"
    ;;
DatacheckParagraphFileSparse2GB)
    good_data && rm d/quarvel.txt && truncate -s 2G d/quarvel.txt
    run "$datacheck" d
    expect_status 1
    report_is "2 faults in d" \
        "quarvel.txt:1: 2147483648 NUL bytes from column 1" \
        "quarvel.txt: line 1 is longer than the reader shows (at most 20000 bytes)"
    ;;
DatacheckLexiconSparse2GB)
    good_data && truncate -s 2G d/qualex.txt
    size=$(stat -c %s g/qualex.txt)
    lines=4
    run "$datacheck" d
    expect_status 1
    report_is "2 faults in d" \
        "qualex.txt:$lines: $(((1 << 31) - size)) NUL bytes from column 1" \
        "qualex.txt: line $lines is longer than the reader shows (at most 20000 bytes)"
    ;;
DatacheckIndexOfTenMillionLines)
    # Five million pairs of an empty key line and an empty form list, after the shipped pairs.
    good_data
    yes '' | head -n 10000000 | sed 's/$/\r/' >>d/quahdwds.dat
    first=7
    run "$datacheck" d
    expect_status 1
    [ "$(printf '%s\n' "$out" | wc -l)" -lt 300 ] || fail "the report is not bounded"
    printf '%s\n' "$out" | grep -Fxq \
        "quahdwds.dat:$first: empty key line; it would reach the first line of qualex.txt" ||
        fail "no fault of the first empty key line: ${out:0:2000}"
    printf '%s\n' "$out" | grep -Fxq \
        "quahdwds.dat:$((first + 198)): note: 4999900 more faults of the kind above are not shown" ||
        fail "no count of the faults not shown: ${out:0:2000}"
    [ "$(printf '%s\n' "$out" | tail -n 1)" = "10000000 faults in d" ] ||
        fail "summary: $(printf '%s\n' "$out" | tail -n 1)"
    ;;
DatacheckLexiconOfTenMillionLines)
    good_data && yes 'zz, a line of the lexicon that no key reaches' | head -n 10000000 |
        sed 's/$/\r/' >>d/qualex.txt
    run "$datacheck" d
    expect_status 0
    report_is "$passed"
    ;;
DatacheckLexiconLineAtTheLimit | DatacheckLexiconLineOverTheLimit)
    good_data
    n=20000 && [ "$row" = DatacheckLexiconLineOverTheLimit ] && n=20001
    printf 'zz, %s\r\n' "$(head -c $((n - 4)) /dev/zero | tr '\0' x)" >>d/qualex.txt
    lines=4
    run "$datacheck" d
    if [ $n -eq 20000 ]; then
        expect_status 0
        report_is "$passed"
    else
        expect_status 1
        report_is "1 fault in d" \
            "qualex.txt: line $lines is longer than the reader shows (at most 20000 bytes)"
    fi
    ;;
DatacheckIndexLineOverTheLimit)
    good_data && printf 'zz\r\n/%s/\r\n' "$(head -c $((1 << 20)) /dev/zero | tr '\0' z)" >>d/quahdwds.dat
    lines=8
    run "$datacheck" d
    expect_status 1
    report_is "1 fault in d" \
        "quahdwds.dat: line $lines is longer than the reader reads (at most 1048576 bytes)"
    ;;
DatacheckNotesOverTheLargestSection)
    good_data
    line=$(head -c 19998 /dev/zero | tr '\0' x)
    { for i in $(seq 1 60); do printf '%s\r\n' "$line"; done; cat g/quarvel.txt; } >d/quarvel.txt
    run "$datacheck" d
    expect_status 1
    report_is "1 fault in d" \
        "quarvel.txt: line 53 makes the notes of its paragraph longer than the reader shows (at most 1048576 bytes)"
    ;;
DatacheckFormFileFaults)
    # The form file's rules through the real program: a word outside the vocabulary, a form of
    # no list, a form without an analysis, a block out of order; a missing file is a note.
    good_data
    printf '%s\r\n' @arma 'arma nom plur' 'arm~is abl pl' @cano 'can~o 1 sg pres act ind' \
        @vir 'vir nom sg' 'vir~i gen sg' 'virum acc sg' >d/quaforms.dat
    run "$datacheck" d
    expect_status 1
    report_is "7 faults in d" \
        "quahdwds.dat:2: form \"armorum\" of \"arma\" has no analysis in its block of quaforms.dat (line 1)" \
        "quahdwds.dat:3: headword \"vir\" has no block in quaforms.dat; its forms have no analysis" \
        "quahdwds.dat:6: form \"canis\" of \"cano\" has no analysis in its block of quaforms.dat (line 4)" \
        "quahdwds.dat:6: form \"canit\" of \"cano\" has no analysis in its block of quaforms.dat (line 4)" \
        "quaforms.dat:2: word \"plur\" of the analysis of \"arma\" is not one of the analysis words" \
        "quaforms.dat:3: form \"arm~is\" is not a form of \"arma\" in quahdwds.dat (line 2)" \
        "quaforms.dat:6: block of \"vir\" is that of no headword of quahdwds.dat after its last one"
    rm d/quaforms.dat
    run "$datacheck" d
    expect_status 0
    [ "$out" = "quaforms.dat: note: the file is missing; the reader shows the entries without their analyses
$passed" ] || fail "without the form file the report was: $out"
    ;;
DatacheckFormFileBlockOfTenMillionLines)
    # The block of "arma" ten million lines long, as the reader refuses it at its line 4,002.
    good_data
    { printf '@arma\r\n'; yes $'arma nom pl\r' | head -n 10000000; tail -n +2 g/quaforms.dat; } >d/quaforms.dat
    run "$datacheck" d
    expect_status 1
    report_is "1 fault in d" \
        "quaforms.dat: line 4002 makes the block of its headword longer than the reader reads (at most 4000 lines)"
    ;;
DatacheckOutOfMemory)
    # Far too little memory for what the check holds of an index of 500,000 headwords: a message
    # and status 2, never a signal.
    good_data && seq 1 500000 | awk '{ printf "k%s\r\n/k%s/\r\n", $1, $1 }' >>d/quahdwds.dat
    memory_limit $((32 << 20))
    run "$datacheck" d
    expect_status 2
    expect_err "quarvel-datacheck: the check was stopped: it ran out of memory"
    ;;
HdwgenOutOfMemory)
    old_index && cp "$data/headwords.txt" src
    memory_limit $((16 << 20))
    run "$hdwgen" src idx
    expect_status 2
    expect_err "quarvel-hdwgen: the run ran out of memory; idx and quaforms.dat are as they were"
    index_untouched
    ;;
DatacheckCrOnlyAndLfOnly)
    good_data
    for f in quarvel.txt quahdwds.dat quaforms.dat; do tr -d '\n' <g/$f >d/$f; done
    for f in qualex.txt preface.doc; do tr -d '\r' <g/$f >d/$f; done
    run "$datacheck" d
    expect_status 0
    warning="warning: line ends with a bare"
    report_is "d: all checks passed with 5 warnings (21 paragraphs, 3 words, 3 headwords)" \
        "quarvel.txt:1: $warning CR; the data files end their lines with CR LF (84 lines do not)" \
        "quahdwds.dat:1: $warning CR; the data files end their lines with CR LF (6 lines do not)" \
        "qualex.txt:1: $warning LF; the data files end their lines with CR LF (3 lines do not)" \
        "preface.doc:1: $warning LF; the data files end their lines with CR LF (2 lines do not)" \
        "quaforms.dat:1: $warning CR; the data files end their lines with CR LF (11 lines do not)"
    ;;
*) fail "no row $row" ;;
esac
echo "$row: status $status, as expected"
if [ -n "${SHOW_REPORT:-}" ]; then printf "%s\n" "$out" | head -c 1500; printf "%s\n" "$err" | head -c 1500; fi
