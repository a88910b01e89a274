// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Findings.h"
#include "Folder.h"
#include "IndexCheck.h"

#include <cstddef>
#include <map>
#include <vector>

namespace quarvel::datacheck {

// The source list the index is written from, when the folder holds it.
constexpr const char* SourceList = "headwords.txt";

// Where the findings of the index and of the form file that come from the source list are told:
// for each file, the first line of each headword's lines (its pair, its block) mapped to the
// line of headwords.txt it was written from (Findings::Relocate).
struct SourceLines {
    std::map<std::size_t, std::size_t> index;
    std::map<std::size_t, std::size_t> forms;
};

// The line of headwords.txt that each line of the index comes from (its key line and its form
// list alike), and each line of the form file (a headword's block, its "@" line and its forms),
// when the folder holds the source list and the index holds its headwords, key for key, in its
// order (the form file too, for its lines); empty otherwise. A list that cannot be read, or that
// has faults, is a note; one whose headwords are not those of the index is a warning, as the
// index is then out of date.
SourceLines SourceLinesOf(Folder& folder, const std::vector<IndexPair>& pairs, Findings& findings);

} // namespace quarvel::datacheck
