// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The data sets of the lookup figures, written as real files: dictionaries of made-up headwords
// of Latin shape with forty forms each, and indexes in which one word matches many pairs.

#include <cstddef>
#include <string>
#include <vector>

namespace quarvel::bench {

// A word that a lookup figure looks up, and the keys of the pairs that it matches, in index order,
// as a plain search of each form list found them while the index was written.
struct LookupCase {
    std::string name;
    std::string word;
    std::vector<std::string> keys;
};

// Writes quahdwds.dat and qualex.txt (one line per headword, in index order) with the given
// number of headwords into folder (made when missing), and with withForms quaforms.dat too, one
// block of forty analyses per headword. Returns the cases: words of the reading's own text that
// match one headword near the end, three spread through the file, and none; and words of the most
// common letters and endings of the made-up forms that match one and none.
std::vector<LookupCase> WriteDictionary(const std::string& folder, int headwords, bool withForms);

// Writes quahdwds.dat and qualex.txt into folder (made when missing): an index of the given
// number of pairs that all list the case's word, each with its own key, among filler pairs up to
// fillerPairs in all, and a lexicon of one distinct line of lineBytes bytes per key, in the
// order of the index.
LookupCase WriteManyMatches(const std::string& folder, int matches, int fillerPairs,
                            std::size_t lineBytes);

} // namespace quarvel::bench
