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

// The bytes of the index, or the errors ("FILE:LINE: message") that prevent it.
struct IndexResult {
    std::string index;
    std::vector<std::string> errors;
};

// The form-list line of forms: "/" + forms joined by "/" + "/".
std::string FormListLine(const Forms& forms);

// The index of the source list text: for each headword its key line and form-list line, in
// source order, every line ending in CR LF. fileName is used in the error messages only.
IndexResult BuildIndex(std::string_view source, std::string_view fileName,
                       const IndexOptions& options);

} // namespace quarvel::hdwgen
