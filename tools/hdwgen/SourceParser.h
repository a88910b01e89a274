// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Forms.h"

#include <string>
#include <string_view>
#include <vector>

namespace quarvel::hdwgen {

// A modifier field of a source line: "also: F=A F=A", "not: F F", "keep: F F", "comp: C S",
// "adv: A A", "pos: P", "intr", "ubus".
struct Modifier {
    std::string name;
    std::vector<std::string> words;    // as written, long-vowel marks and capitals kept
    std::vector<std::string> analyses; // for each word what follows its "=" ("loc.sg"), or ""
};

// One headword of the source list.
struct SourceLine {
    std::size_t number = 0; // line number in the file, from 1
    std::string key;        // as written, blanks at both ends removed
    std::string className;
    Parts parts; // as written, long-vowel marks and capitals kept; "-" for a missing part
    std::vector<std::string> partAnalyses; // for each part what follows its "=", or ""
    std::vector<Modifier> modifiers;
};

// A fault of the source list: its line number and the message "FILE:LINE: what is wrong".
struct SourceError {
    std::size_t number = 0;
    std::string message;
};

// "FILE:LINE: what" for line number of fileName.
SourceError MakeSourceError(std::string_view fileName, std::size_t number, std::string_view what);

// The headwords of a source list and the errors met, in line order.
struct ParsedSource {
    std::vector<SourceLine> lines;
    std::vector<SourceError> errors;
};

// Reads the source list text (see FORMAT.md); fileName is used in the error messages only.
ParsedSource ParseSource(std::string_view text, std::string_view fileName);

} // namespace quarvel::hdwgen
