// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormAnalysis.h"

namespace quarvel {

// Copies a form byte by byte, skipping each '~' and lowering only ASCII A to Z, whatever the
// locale.
std::string UnmarkedForm(std::string_view marked) {
    std::string form;
    form.reserve(marked.size());
    for (char c : marked) {
        if (c == '~')
            continue;
        form += c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
    }
    return form;
}

} // namespace quarvel
