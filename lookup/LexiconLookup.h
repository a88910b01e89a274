// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Folder.h"

#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

// The definition box of the main window.
class DefinitionBox {
public:
    virtual ~DefinitionBox() = default;
    // Replaces the whole text of the box (code page 1252, lines ending in CR LF).
    virtual void SetText(const std::string& text) = 0;
};

// Finds every headword of which a word is a form, in the headword index quahdwds.dat, and shows
// the first lexicon line of qualex.txt that begins with each one's key. Both files are read afresh
// on every lookup and nothing of them is kept.
class LexiconLookup {
public:
    static constexpr const char* IndexFile = "quahdwds.dat";
    static constexpr const char* LexiconFile = "qualex.txt";

    LexiconLookup(Folder& folder, DefinitionBox& lexBox) : folder_(folder), lexBox_(lexBox) {}

    // Empties the definition box, wraps Word in "/" and shows the entry of every index pair whose
    // form list holds it, in index order. The entries are gathered here and the box is set once
    // more at the end, or with those found so far when a file fails on the way.
    void LookUpWord();
    // Appends to text the first lexicon line that begins with key, long-vowel marks expanded,
    // with CR LF; nothing when no line begins with it.
    void ShowDefinition(std::string_view key, std::string& text);

    // The lookup word: lower-case letters on entry, "/" + word + "/" after a lookup.
    std::string Word;
    // The keys of the entries that the last lookup showed, in the order of the box.
    std::vector<std::string> Keys;

private:
    Folder& folder_;
    DefinitionBox& lexBox_;
};

} // namespace quarvel
