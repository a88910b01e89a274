// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A headword source list of a dictionary's size, shaped like the shipped one: its headwords
// again and again, each copy with a made-up beginning of its own, so that the classes, the
// endings, the enclitics and the modifiers stand in the same mix, and a lexicon line for each.

#include <cstddef>
#include <string>
#include <vector>

namespace quarvel::bench {

struct DictionarySource {
    // The source lines (without comments), in the order of the lexicon.
    std::vector<std::string> lines;
    // For each source line, its lexicon line.
    std::vector<std::string> lexicon;
};

// The source of the given number of headwords, made from the shipped list and lexicon in folder
// (headwords.txt, qualex.txt). The shipped headwords come last, as themselves; the copies before
// them each put one made-up beginning ("tetete", "teteri", ...) before every form of every headword.
// The lexicon lines are the shipped ones with the key of the copy and glosses of other entries
// added, to the lengths of a school dictionary's entries.
DictionarySource MakeDictionarySource(const std::string& shipped, std::size_t headwords);

// The beginning that copy n (from 0) puts before every form.
std::string CopyPrefix(std::size_t n);

} // namespace quarvel::bench
