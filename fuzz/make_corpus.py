#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the seed corpora of the fuzz targets into fuzz/corpus/<target>/ from small fixtures.

The seeds are committed; run this again only to change them. Each seed is in the input layout
that its target's source file describes.
"""
import pathlib

top = pathlib.Path(__file__).resolve().parent / "corpus"


def paragraphs(count, end=b"\r\n", notes=lambda n: b"note %d" % n):
    out = b""
    for n in range(1, count + 1):
        out += notes(n) + end + b"#" + end + b"textus %d" % n + end + b"*" + end
    return out


def write(target, name, data):
    folder = top / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


def reading(name, moves, content, chunk=0):
    write("reading", name, bytes([chunk, len(moves)]) + bytes(moves) + content)


def lookup(name, selection, index, lexicon, chunk=0):
    size = len(index).to_bytes(2, "little")
    write("lookup", name, bytes([chunk, len(selection)]) + selection + size + index + lexicon)


def file_reading(name, moves, content):
    write("file_reading", name, bytes([len(moves)]) + bytes(moves) + content)


# Moves of file_reading: low bits 0 forward, 2 back, 3 toggle, 4 to 7 a jump to bits 3 up mod 23;
# bits 3-4 the change before the move (1 shrink, 2 grow, 3 replace), bits 5-7 how much.
file_reading("steady", [0] * 20 + [2, 2, 3, 4 + 8 * 7], paragraphs(21))
file_reading("shrunk", [0] * 5 + [2 | 1 << 3 | 4 << 5, 0, 4 + 8 * 20, 2], paragraphs(21))
file_reading("grown", [0] * 10 + [0 | 2 << 3 | 4 << 5, 4 + 8 * 21, 2 | 2 << 3 | 7 << 5],
             paragraphs(12))
file_reading("replaced", [0] * 4 + [0 | 3 << 3 | 2 << 5, 2, 4 + 8 * 3, 0 | 3 << 3],
             paragraphs(21))

# Moves: 0 forward, 3 back, 4 toggle, 8*n+5 jump to n, 8*k+6 the k-th typed answer, 7 F5.
walk = [0] * 20 + [3] * 3 + [4, 0, 8 * 7 + 5, 7, 8 * 21 + 5, 3, 4, 8 * 4 + 6, 8 * 10 + 6]
reading("good21", walk, paragraphs(21))
reading("good21_small_blocks", walk, paragraphs(21), chunk=3)
reading("twenty", [0] * 20 + [8 * 21 + 5], paragraphs(20))
reading("lf_only", walk, paragraphs(21, end=b"\n"))
reading("cr_only", walk, paragraphs(21, end=b"\r"))
reading("marks", walk, paragraphs(21, notes=lambda n: b"r~oma ~e~i ~A ~b~ %d ~" % n))
reading("star_notes", walk, paragraphs(21, notes=lambda n: b"*star note %d\r\n #blank" % n))
reading("no_last_end", walk, paragraphs(21)[: -len(b"*\r\n")])
reading("stops_in_notes", [0] * 5, paragraphs(3) + b"note 4\r\nmore notes\r\n")
reading("byte26", walk, paragraphs(10) + b"\x1a" + paragraphs(11))
reading("empty", [0], b"")

lookup("two_headwords", b"Amor, ", b"amor\r\n/amor/amoris/\r\namo\r\n/amo/amor/\r\n",
       b"amo, am~are: love\r\namor, am~oris: love\r\n")
lookup("no_match", b"xyz", b"amor\r\n/amor/\r\n", b"amor: love\r\n")
lookup("odd_index", b"amor", b"amor\r\n/amor/\r\namo\r\n", b"amor: love\r\n")
lookup("empty_key", b"rosa", b"\r\n/rosa/\r\n", b"first line\r\nrosa: rose\r\n", chunk=2)
forms = b"/" + b"/".join(b"forma%d" % i for i in range(40)) + b"/"
lookup("long_forms_end", b"forma39", b"forma\r\n" + forms + b"\r\n", b"forma: form\r\n")
lookup("long_forms_middle", b"forma17", b"x\r\n/x/\r\nforma\r\n" + forms + b"\r\n",
       b"forma: form\r\n", chunk=5)
lookup("long_forms_prefix", b"form", b"forma\r\n" + forms + b"/form\r\n", b"forma: form\r\n")
lookup("lf_lexicon", b"rosa", b"rosa\n/rosa/\n", b"rosae\nrosa, ~ae\n\x1arosa late")

def form_file(name, keys, word, content, chunk=0):
    counted = b"".join(bytes([len(k)]) + k for k in keys)
    write("form_file", name, bytes([chunk, len(keys)]) + counted + bytes([len(word)]) + word +
          content)


noun = b"@ros~a,\r\nrosa nom sg\r\nros~ae gen sg\r\nros~ae nom pl\r\nros~arum gen pl\r\n"
verb = (b"@am~o,\r\nam~o 1 sg pres act ind\r\nam~as 2 sg pres act ind\r\n"
        b"amor 1 sg pres pass ind\r\nam~are pres act inf\r\nam~ans nom sg m pres act part\r\n"
        b"am~atus nom sg m perf pass part\r\nam~atum acc supine\r\n")
adjective = (b"@bonus,\r\nbonus nom sg m\r\nbona nom sg f\r\nbonum nom sg n\r\n"
             b"melior nom sg m comp\r\nbene adv\r\n")
form_file("noun_and_verb", [b"ros~a,", b"am~o,"], b"rosae", noun + verb)
form_file("adjective", [b"bonus,"], b"bonum", verb + adjective, chunk=3)
form_file("no_numbers", [b"L~ucius,"], b"lucius", b"@L~ucius,\r\nL~ucius nom\r\nL~uci~i gen\r\n")
form_file("no_voices", [b"am~o,"], b"amo", b"@am~o,\r\nam~o 1 sg pres ind\r\n")
form_file("enclitic", [b"ros~a,"], b"rosaque", noun, chunk=1)
form_file("twice_and_missing", [b"ros~a,", b"x,", b"ros~a,"], b"rosa",
          noun + b"@ros~a,\r\nrosa voc sg\r\n")
form_file("before_first_key", [b"ros~a,"], b"rosa", b"rosa nom sg\r\n" + noun)
form_file("broken_line", [b"am~o,"], b"amo", noun + b"@am~o,\r\nam~o 1  sg\r\n")
form_file("passed_over", [b"am~o,"], b"amo", b"@x,\nbroken\rline\n" + verb.replace(b"\r\n", b"\r"))
form_file("byte26", [b"ros~a,"], b"rosa", noun[:40] + b"\x1a" + noun)
form_file("offset_table", [b"am~o,"], b"amo", b"%offsets 2 10 100\r\n000000000040\r\nrosa\r\n" + noun + verb)

for name, text in [("plain", b"no marks"), ("vowels", b"~a~e~i~o~u"), ("others", b"~A~b~ ~~a~"),
                   ("high", b"~\xe2x~"), ("long", b"r~oma " * 40)]:
    write("vowel_marks", name, text)

for name, text in [("word", b"Amorem, "), ("two_lines", b"arma\r\nvirumque"),
                   ("high", b"R\xf4ma 12 'x-y'"), ("none", b"123 !?")]:
    write("clean_word", name, text)

for name, text in [("three_lines", b"\x00one\r\ntwo\r\nthree"), ("one_line", b"\x00only\r\n"),
                   ("mixed_ends", b"\x01a\rb\nc\r\n\r\n"), ("empty", b"\x00"),
                   ("byte26", b"\x00kept\r\n\x1adropped\r\n")]:
    write("preface", name, text)


def text_map(name, text, index, lexicon, forms, chunk=0):
    sized = b"".join(len(f).to_bytes(2, "little") + f for f in (text, index, lexicon))
    write("text_map", name, bytes([chunk]) + sized + forms)


text_map("agree_and_differ", b"n\r\n#\r\nRoma multa, regisve.\r\n*\r\n",
         b"R~oma,\r\n/roma/\r\nmultus\r\n/multa/\r\nr~ex\r\n/rex/regis/regisve/\r\n",
         b"R~oma, -ae: Rome\r\nmultus: much\r\nr~ex: king\r\n",
         b"@R~oma,\r\nR~oma nom sg\r\nR~om~a abl sg\r\n@multus\r\nmulta nom sg f\r\n"
         b"mult~a abl sg f\r\n@r~ex\r\nr~ex nom sg\r\nr~egis gen sg\r\n")
text_map("no_forms_no_lexicon_line", b"n\r\n#\r\nrosa et R\xf4ma\r\n*\r\n",
         b"rosa\r\n/rosa/\r\nroma\r\n/roma/\r\n", b"rosa: rose\r\n", b"", chunk=3)
text_map("odd_index", b"n\r\n#\r\nrosa\r\n", b"rosa\r\n/rosa/\r\nx\r\n", b"rosa: rose\r\n",
         b"@rosa\r\nr~osa nom sg\r\n")
