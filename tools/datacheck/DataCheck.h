// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Findings.h"
#include "Folder.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace quarvel::datacheck {

// The outcome of checking a folder: the findings in report order and what the data holds.
struct CheckResult {
    Findings findings;
    std::size_t paragraphs = 0; // complete paragraphs of quarvel.txt
    std::size_t words = 0;      // different lookup words of the Latin text
    std::size_t headwords = 0;  // complete pairs of quahdwds.dat
};

// Checks the four data files of the folder as the reader would read them and returns every
// finding; a file that cannot be opened or read is a fault, and the checks that need it are left
// out.
CheckResult CheckDataFolder(Folder& folder);

// The last line of the report: "N faults in FOLDER" when there is a fault, otherwise
// "FOLDER: all checks passed (P paragraphs, W words, K headwords)", with warnings counted.
std::string Summary(const CheckResult& result, std::string_view folderName);

// The program's exit status for the result: 1 when there is a fault, 0 otherwise.
int ExitStatus(const CheckResult& result);

} // namespace quarvel::datacheck
