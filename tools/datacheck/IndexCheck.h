// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Findings.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace quarvel::datacheck {

// A key line of the headword index and the form-list line after it; both point into the lines
// given to CheckIndex.
struct IndexPair {
    std::size_t keyLine = 0;
    std::string_view key;
    std::string_view forms;
};

// Checks the lines of quahdwds.dat pair by pair and returns the complete pairs: a key line left
// without its form-list line (an odd number of lines), an empty key line (it reaches the first
// lexicon line), long-vowel marks in a key and every flaw of a form list are faults.
std::vector<IndexPair> CheckIndex(const std::vector<std::string>& lines, Findings& findings);

// Checks one form list, which must read "/form/form/.../form/" with forms of a to z only:
// reports a missing "/" at either end, an empty form ("//"), a list with no form at all and each
// form that holds any other byte.
void CheckFormList(std::size_t line, std::string_view forms, Findings& findings);

// Checks each key against the lexicon lines, where the first line that begins with it is the
// entry it reaches: a key that begins no line is a fault, and so is a key whose first line also
// begins with a longer key of the index (the entry of that longer key). Empty keys are left out.
void CheckKeys(const std::vector<IndexPair>& index, const std::vector<std::string>& lexicon,
               Findings& findings);

// The texts between consecutive "/" of a form list, in order, an empty one ("//") included.
std::vector<std::string_view> FormsOf(std::string_view list);

// Every form a lookup can find: each text that stands between two consecutive "/" of a form list,
// so that a word is in the set exactly when "/" + word + "/" occurs in some form list.
std::unordered_set<std::string_view> FindableForms(const std::vector<IndexPair>& index);

} // namespace quarvel::datacheck
