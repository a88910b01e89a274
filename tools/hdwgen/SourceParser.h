// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Folder.h"
#include "Forms.h"

#include <cstddef>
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

// The errors a run reports one by one; those after them are only counted.
constexpr std::size_t ShownErrors = 100;

// The largest source list the generator takes in, in bytes with a line end of one byte each
// (about 12,000 headwords, twenty times the shipped list), so that its memory stays bounded
// whatever file it is given: a list of this size of verbs alone, which make the most forms,
// takes about 500 MB.
constexpr std::size_t LargestSource = 1 << 19;

// A fault of the source list: its line number and the message "FILE:LINE: what is wrong"; the
// message is empty for the errors after the first ShownErrors of a list, which are only counted.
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

// The lines of the named source list of folder, each followed by LF, read as the reader reads its
// data files: a line ends at CR LF, LF or CR, a byte 26 ends the text, and no line may be longer
// than the reader shows nor the list longer than LargestSource. Throws DataFileError naming the
// file (and the line) when it cannot be read or is too long.
std::string ReadSource(Folder& folder, const std::string& name);

// Reads the source list text, lines separated by LF (see FORMAT.md); fileName is used in the
// error messages only. A list without a headword and without another error has the error that it
// holds none.
ParsedSource ParseSource(std::string_view text, std::string_view fileName);

} // namespace quarvel::hdwgen
