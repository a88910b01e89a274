// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Findings.h"
#include "Folder.h"

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace quarvel::datacheck {

// A key line of the headword index and the form-list line after it; both point into the lines
// given to CheckIndex, or held by IndexText.
struct IndexPair {
    std::size_t keyLine = 0;
    std::string_view key;
    std::string_view forms;
};

// Checks the lines of quahdwds.dat pair by pair and returns the complete pairs: a key line left
// without its form-list line (an odd number of lines), an empty key line (it reaches the first
// lexicon line), long-vowel marks in a key and every flaw of a form list are faults.
std::vector<IndexPair> CheckIndex(const std::vector<std::string>& lines, Findings& findings);

// The pairs of an index file that a lookup can meet (those with a key or a form), their bytes
// held; complete is false when the reader refuses the file on the way (a line longer than it
// reads), which is reported, and the pairs before it are all there are.
struct IndexText {
    std::vector<IndexPair> pairs;
    std::deque<std::string> held;
    std::size_t headwords = 0; // complete pairs of the file
    bool complete = true;
};

// Checks quahdwds.dat of folder as CheckIndex does, reading it line by line with the reader's own
// line reading and limit. Throws DataFileError when the file cannot be opened or read.
IndexText CheckIndexFile(Folder& folder, Findings& findings);

// Checks one form list, which must read "/form/form/.../form/" with forms of a to z only:
// reports a missing "/" at either end, an empty form ("//"), a list with no form at all and each
// form that holds any other byte.
void CheckFormList(std::size_t line, std::string_view forms, Findings& findings);

// Checks each key against the lexicon lines, where the first line that begins with it is the
// entry it reaches: a key that begins no line is a fault, and so is a key whose first line also
// begins with a longer key of the index (the entry of that longer key). Empty keys are left out.
void CheckKeys(const std::vector<IndexPair>& index, const std::vector<std::string>& lexicon,
               Findings& findings);

// CheckKeys for a lexicon read line by line: nothing of it is held.
class KeyCheck {
public:
    // The keys of index, which must outlive the check.
    explicit KeyCheck(const std::vector<IndexPair>& index);
    // Takes the next lexicon line, counted from 1.
    void Line(std::size_t number, std::string_view line);
    // Reports each key's fault, in index order; keys that reach no line are faults only when the
    // whole lexicon was read (complete).
    void Finish(bool complete, Findings& findings) const;

private:
    struct Reach {
        std::size_t line = 0;       // the first lexicon line that begins with the key, 0 for none
        std::string_view longer;    // the longest longer key that line begins with
        std::size_t longerLine = 0; // that key's first key line
    };

    const std::vector<IndexPair>& index_;
    std::unordered_map<std::string_view, Reach> reached_;
    std::unordered_map<std::string_view, std::size_t> firstKeyLine_;
    std::size_t longest_ = 0;
    std::size_t left_ = 0; // keys not yet reached
};

// The texts between consecutive "/" of a form list, in order, an empty one ("//") included.
std::vector<std::string_view> FormsOf(std::string_view list);

// Every form a lookup can find: each text that stands between two consecutive "/" of a form list,
// so that a word is in the set exactly when "/" + word + "/" occurs in some form list.
std::unordered_set<std::string_view> FindableForms(const std::vector<IndexPair>& index);

} // namespace quarvel::datacheck
