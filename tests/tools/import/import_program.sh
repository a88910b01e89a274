#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The importer as a teacher runs it: a text of two paragraphs in UTF-8, with macrons and curly
# quotes, becomes a reading that the data checker passes; the words without a headword are
# listed; a character the code page lacks is refused with its line and nothing is written; a run
# killed before it ends leaves the old file whole, and a pipe is refused as the text.
# Usage: import_program.sh quarvel-import quarvel-hdwgen quarvel-datacheck
set -u
import=$1 hdwgen=$2 datacheck=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
cd "$work" || exit 1

cat >epistula.md <<'TEXT'
## 1
Lucius filio salūtem dīcit.

### Notae
salūtem dīcit: ‘sends greeting’.

## 2
Valē, mī fīlī.
### Notae
valē: “farewell”.
TEXT
printf 'L~ucius, | n2 | L~ucius L~uc~i m\r\nf~ilius, | n2 | f~ilius f~ili~i m\r\n' >headwords.txt
printf 'val~e, | forms | val~e | pos: interj\r\n' >>headwords.txt
printf 'L~ucius, -~i, m.: Lucius\r\nf~ilius, -~i, m.: son\r\nval~e, interj.: farewell\r\n' >qualex.txt
printf 'Praefatio.\r\n' >preface.doc

out=$("$import" epistula.md . 2>&1) || fail "the import ended with status $?: $out"
expected='./quarvel.txt: 2 paragraphs written
epistula.md:2: "salutem" of paragraph 1 is a form of no headword of ./headwords.txt
epistula.md:2: "dicit" of paragraph 1 is a form of no headword of ./headwords.txt
epistula.md:8: "mi" of paragraph 2 is a form of no headword of ./headwords.txt
3 words of the text without a headword yet'
[ "$out" = "$expected" ] || fail "the import said:
$out"
printf 'sal~utem d~icit: \x91sends greeting\x92.\r\n#\r\nLucius filio salutem dicit.\r\n*\r\nval~e: \x93farewell\x94.\r\n#\r\nVale, mi fili.\r\n*\r\n' >expected.txt
cmp -s quarvel.txt expected.txt || fail "quarvel.txt is not as expected: $(od -c quarvel.txt | head)"

# The teacher adds the missing headwords; the generator and the checker then pass the folder.
printf 'sal~us, | n3 | sal~us sal~utis f\r\nd~ic~o, | v3 | d~ic~o d~icere d~ix~i dictum\r\n' >>headwords.txt
printf 'ego, | pron | ego\r\n' >>headwords.txt
printf 'sal~us, -~utis, f.: health\r\nd~ic~o, -ere: say\r\nego, me~i: I\r\n' >>qualex.txt
out=$("$import" epistula.md . 2>&1) || fail "the second import ended with status $?: $out"
[ "$(printf '%s\n' "$out" | tail -n1)" = "0 words of the text without a headword yet" ] ||
    fail "the second import said: $out"
"$hdwgen" headwords.txt quahdwds.dat quaforms.dat || fail "the generator refused the list"
out=$("$datacheck" . 2>&1) || fail "the checker found faults:
$out"

# A character the code page lacks: refused with its line, and the good file stays.
cp quarvel.txt good.txt
printf '## 1\nArma\n### n\nnota \xc5\x8b\n' >bad.md
out=$("$import" bad.md . 2>&1)
status=$?
[ "$status" -eq 1 ] || fail "a refused text ended with status $status"
[ "$out" = 'bad.md:4: "ŋ" (U+014B) at column 6 is not in code page 1252, which the reader reads; write it otherwise
1 fault in bad.md; nothing was written' ] || fail "the refusal said: $out"
cmp -s quarvel.txt good.txt || fail "a refused text changed quarvel.txt"

# A text that is not a regular file (a pipe here) is refused, not waited on.
mkfifo pipe.md
out=$(timeout 10 "$import" pipe.md . 2>&1)
status=$?
[ "$status" -eq 2 ] || fail "a pipe as the text ended with status $status: $out"
cmp -s quarvel.txt good.txt || fail "a refused pipe changed quarvel.txt"

# Runs killed at moments through their work on a text of 9,000 paragraphs (28 MB) leave
# quarvel.txt either as it was or whole as a run to its end writes it, never in part.
awk 'BEGIN { for (p = 1; p <= 9000; p++) {
    print "## " p
    for (i = 0; i < 20; i++) print "Gallia est omnis divisa in partes tres, quarum unam incolunt Belgae."
    print "### Notae"
    for (i = 0; i < 20; i++) print "sal\305\253tem d\304\253cit: \342\200\230sends greeting\342\200\231."
} }' >big.md
mkdir whole
"$import" big.md whole >/dev/null || fail "the long text was not imported"
for delay in 0.02 0.1 0.2 0.3 0.4 0.6; do
    cp good.txt quarvel.txt
    "$import" big.md . >/dev/null 2>&1 &
    pid=$!
    sleep "$delay"
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    cmp -s quarvel.txt good.txt || cmp -s quarvel.txt whole/quarvel.txt ||
        fail "a run killed after $delay s left quarvel.txt neither old nor whole"
done
cp good.txt quarvel.txt

# A data file written in UTF-8 is converted in place.
printf 'f\xc4\xablius, -\xc4\xab, m.: son\n' >lexicon.txt
"$import" --convert lexicon.txt >/dev/null || fail "the conversion failed"
[ "$(cat lexicon.txt)" = "$(printf 'f~ilius, -~i, m.: son\r')" ] || fail "converted: $(od -c lexicon.txt)"
echo "import: a teacher's text imported, refused, killed and converted as expected"
