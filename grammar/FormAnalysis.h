// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

// One analysis of a form, as a line of the form file gives it.
struct FormAnalysis {
    std::string form;               // marked, as the file writes it: "ros~arum"
    std::vector<std::string> words; // in the file's order: "gen", "pl"

    bool operator==(const FormAnalysis&) const = default;
};

// The analyses of a headword, in the file's order.
using FormBlock = std::vector<FormAnalysis>;

// The form of the index that a marked form of the form file stands for: marks dropped, capitals
// lowered ("R~omam" is "romam").
std::string UnmarkedForm(std::string_view marked);

} // namespace quarvel
