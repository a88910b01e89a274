// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Folder.h"

#include <string>
#include <string_view>

namespace quarvel {

// The definition box of the main window.
class DefinitionBox {
public:
    virtual ~DefinitionBox() = default;
    virtual std::string Text() const = 0;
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
    // form list holds it, in index order.
    void LookUpWord();
    // Appends the first lexicon line that begins with key, long-vowel marks expanded, with CR LF.
    void ShowDefinition(std::string_view key);

    // The lookup word: lower-case letters on entry, "/" + word + "/" after a lookup.
    std::string Word;

private:
    Folder& folder_;
    DefinitionBox& lexBox_;
};

} // namespace quarvel
