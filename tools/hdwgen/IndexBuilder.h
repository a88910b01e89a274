// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Forms.h"

#include <string>
#include <string_view>
#include <vector>

namespace quarvel::hdwgen {

// Choices of the index build.
struct IndexOptions {
    bool enclitics = true; // add every form with -que, -ne and -ve (see WithEnclitics)
};

// The bytes of the index and of the form file, or the errors ("FILE:LINE: message") that
// prevent them.
struct IndexResult {
    std::string index;
    std::string forms;
    std::vector<std::string> errors;
};

// The form-list line of forms: "/" + forms joined by "/" + "/".
std::string FormListLine(const Words& forms);

// The lines of the form file for forms: each form with its slot's words ("ros~arum gen pl"),
// in the order a school grammar prints the paradigm (GrammarRank; forms of one slot in the
// order made), every line ending in CR LF.
std::string FormFileLines(const Forms& forms);

// The index and the form file of the source list text: for each headword its key line and
// form-list line, and its block "@" + key with its FormFileLines, in source order, every line
// ending in CR LF. fileName is used in the error messages only.
IndexResult BuildIndex(std::string_view source, std::string_view fileName,
                       const IndexOptions& options);

// The form file of result with the offset table for its index at its head (FormOffsets.h).
std::string WithOffsets(const IndexResult& result);

} // namespace quarvel::hdwgen
