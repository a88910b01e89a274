// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The data sets of the lookup figures, written as real files: dictionaries made by the generator
// from a source list shaped like the shipped one, and indexes in which one word matches many pairs.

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
    // For each of keys, the number of its pair in the index (from 0).
    std::vector<std::size_t> pairs;
};

// The case of word in the index of folder, found by a plain reading of its pairs.
LookupCase CaseFromIndex(const std::string& folder, const std::string& name, const std::string& word);

// Writes quahdwds.dat, quaforms.dat and qualex.txt of the given number of headwords into folder
// (made when missing): the index and the form file by the generator, from a source list shaped
// like the shipped one (DictionarySource.h), in parts that are joined after, the form file with
// its offset table for the whole. A folder made from the same list, lexicon and generator is
// kept as it is. Returns the cases: words of the reading's own text that match one headword near
// the end and several (with q), a made-up form that matches one near the start, and a word with
// q that matches none.
std::vector<LookupCase> WriteDictionary(const std::string& folder, int headwords);

// Writes quahdwds.dat and qualex.txt into folder (made when missing): an index of the given
// number of pairs that all list the case's word, each with its own key, among filler pairs up to
// fillerPairs in all, and a lexicon of one distinct line of lineBytes bytes per key, in the
// order of the index.
LookupCase WriteManyMatches(const std::string& folder, int matches, int fillerPairs,
                            std::size_t lineBytes);

} // namespace quarvel::bench
