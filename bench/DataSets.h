// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Synthetic data sets of the sizes an editor may hand the reader, written as real files.

#include <string>
#include <vector>

namespace quarvel::bench {

// The words that the lookup figures look up in the dictionary-sized data set, and the keys of the
// pairs that each one matches, in index order.
struct LookupCase {
    std::string name;
    std::string word;
    std::vector<std::string> keys;
};

// Writes quahdwds.dat (50,000 pairs, about 40 forms each, some 20 MB) and qualex.txt (one line
// per headword, in index order) into folder, and returns the three lookup cases: one match near
// the end, three matches spread through the file, and no match.
std::vector<LookupCase> WriteDictionary(const std::string& folder);

// Writes quarvel.txt into folder (made when missing): 21 paragraphs of about 500 KB each, notes
// and Latin text in lines of ordinary length, each line ended by end (CR LF unless given).
void WriteLongParagraphs(const std::string& folder, const std::string& end = "\r\n");

// Writes quahdwds.dat and qualex.txt into folder (made when missing): 10,000 pairs that all list
// the case's word, their keys cycling through the 100 lines of the lexicon.
LookupCase WriteManyMatches(const std::string& folder);

// Writes quarvel.txt into folder (made when missing): 10 million short lines and no marker.
// Returns the offset at which the notes of paragraph 1 grow past the largest section.
std::size_t WriteShortLines(const std::string& folder);

// A text of about size bytes in lines of ordinary length with long-vowel marks and capitals,
// for the per-line work.
std::string MarkedText(std::size_t size);

} // namespace quarvel::bench
