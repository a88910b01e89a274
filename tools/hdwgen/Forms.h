// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Slot.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel::hdwgen {

// A form of a paradigm: as written with its long-vowel marks ("am~ab~amus": a "~" before each
// long vowel, capitals as the source list writes them) and the slot it fills.
struct Form {
    std::string marked;
    Slot slot;
    // A contracted perfect (am~ast~i, am~aris for am~averis): the rarer reading of its form,
    // written after the others.
    bool contracted = false;

    bool operator==(const Form&) const = default;
};

// The forms of one headword, in the order they were made; a form that fills several slots is
// there once for each.
using Forms = std::vector<Form>;

// Forms or parts as plain strings.
using Words = std::vector<std::string>;

// The principal parts of a source line as written, long-vowel marks "~" kept; "-" for a missing
// part.
using Parts = std::vector<std::string>;

// A paradigm that cannot be built from the parts it was given; the message names the fault.
class ParadigmError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// marked without its long-vowel marks and in lower case: the form as the index writes it.
std::string Unmarked(std::string_view marked);

// True when s, its marks dropped and lower-cased, ends with suffix (lower-case letters).
bool EndsWith(std::string_view s, std::string_view suffix);

// s without its last letters that spell suffix (lower-case letters), and without the marks
// among and before them (Cut("am~are", "are") is "am"); throws ParadigmError naming what when s
// does not end with suffix or nothing would be left.
std::string Cut(const std::string& s, std::string_view suffix, std::string_view what);

// ending without its first letter and that letter's mark ("~erunt" gives "runt").
std::string WithoutFirstLetter(std::string_view ending);

// s with the mark of its last vowel dropped, when that vowel ends s ("aud~i" gives "audi").
std::string ShortenedEnd(const std::string& s);

// Appends stem + e for every blank-separated ending e of endings, with the slot at the same
// place of slots; an ending "-" fills no slot. Throws std::logic_error when the counts differ.
void Append(Forms& out, std::string_view stem, std::string_view endings, const Slots& slots);

// Appends every form of more to out.
void Append(Forms& out, const Forms& more);

// Appends form once for each of slots.
void AppendEach(Forms& out, const std::string& form, const Slots& slots);

// The unmarked forms of forms, each once at its first occurrence: the headword's index forms.
Words IndexForms(const Forms& forms);

// The forms of a written paradigm: blank-separated entries FORM=SLOT[,SLOT]..., each SLOT the
// words of a slot joined by dots ("d~omo=dat.sg,abl.sg"); throws ParadigmError on an entry
// without slots or with a slot that is not one.
Forms ParseAnalysed(std::string_view text);

// The slots of the analysis text of an entry ("dat.sg,abl.sg"); throws ParadigmError naming
// entry when one is not a slot.
Slots ParseSlots(std::string_view text, std::string_view entry);

// Throws ParadigmError unless parts has between least and most entries; names them as told.
void RequireParts(const Parts& parts, std::size_t least, std::size_t most, std::string_view names);

// Throws ParadigmError when part is the missing mark "-"; what names the part.
void RequirePresent(const std::string& part, std::string_view what);

} // namespace quarvel::hdwgen
