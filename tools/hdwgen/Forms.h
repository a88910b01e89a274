// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel::hdwgen {

// The forms of one headword, in the order they were made; may hold repeats until Unique.
using Forms = std::vector<std::string>;

// The principal parts of a source line, already lower-cased and without long-vowel marks.
using Parts = std::vector<std::string>;

// A paradigm that cannot be built from the parts it was given; the message names the fault.
class ParadigmError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// True when s ends with suffix.
bool EndsWith(std::string_view s, std::string_view suffix);

// s without its suffix; throws ParadigmError naming what when s does not end with suffix or
// nothing would be left.
std::string Cut(const std::string& s, std::string_view suffix, std::string_view what);

// Appends stem + e for every blank-separated ending e of endings, in order.
void Append(Forms& out, std::string_view stem, std::string_view endings);

// Appends every form of more to out.
void Append(Forms& out, const Forms& more);

// forms with every repeat after its first occurrence removed, order kept.
Forms Unique(const Forms& forms);

// Throws ParadigmError unless parts has between least and most entries; names them as told.
void RequireParts(const Parts& parts, std::size_t least, std::size_t most, std::string_view names);

// Throws ParadigmError when part is the missing mark "-"; what names the part.
void RequirePresent(const std::string& part, std::string_view what);

} // namespace quarvel::hdwgen
