// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Definitions.h"
#include "Folder.h"
#include "FormOffsets.h"
#include "LanguageFollower.h"
#include "SharedFlags.h"
#include "WordAnalyses.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

// Finds every headword of which a word is a form, in the headword index quahdwds.dat, and shows
// the first lexicon line of qualex.txt that begins with each one's key, followed by what the word
// is under that headword as the form file quaforms.dat says, when that file is there. The files
// are read afresh on every lookup, each once; of them only what is on show is kept, so that a
// switch of the interface language can show the analyses again in the other language.
class LexiconLookup final : public LanguageFollower {
public:
    static constexpr const char* IndexFile = "quahdwds.dat";
    static constexpr const char* LexiconFile = "qualex.txt";

    // A lookup whose analyses and notes follow the interface language of the flags.
    LexiconLookup(Folder& folder, DefinitionBox& lexBox, const SharedFlags& flags)
        : folder_(folder), lexBox_(lexBox), flags_(flags) {}
    // A lookup that speaks Latin.
    LexiconLookup(Folder& folder, DefinitionBox& lexBox);

    // Empties the definition box, wraps Word in "/" and shows the entry of every index pair whose
    // form list holds it, in index order, each with the word's analyses under its headword; a
    // lookup that finds nothing says so in the box. When a file fails on the way, the entries
    // that it leaves decided stay on show and the error goes on.
    void LookUpWord();
    // Shows the entries again, with the analyses and the note in the language now in force.
    void LanguageChanged() override;

    // The keys of the entries on show, in the order shown; empty before the first lookup.
    const std::vector<std::string>& ShownKeys() const { return shownKeys_; }
    // The word whose entries are on show, lower-case letters without the slashes; empty before
    // the first lookup.
    const std::string& ShownWord() const { return shownWord_; }

    // The lookup word: lower-case letters on entry, "/" + word + "/" after a lookup.
    std::string Word;

private:
    // What is on show, as found: enough to show it again in either language.
    struct Shown {
        std::string entry;
        WordAnalyses analyses;
    };

    // The analyses of the entries on show, from one pass over the form file.
    void FindAnalyses();
    // Leaves out the entries from the first that takes the entries and their analyses past
    // MostEntryBytes, and counts them with those left out.
    void KeepWithinTheLimit();
    void Show();

    Folder& folder_;
    DefinitionBox& lexBox_;
    const SharedFlags& flags_;
    // Nothing looked up yet: a change of language leaves the box alone.
    bool lookedUp_ = false;
    std::vector<Shown> shown_;
    std::vector<std::string> shownKeys_;
    // For each entry on show, the number in the index of its key's first pair.
    std::vector<std::size_t> shownPairs_;
    // The index as the last lookup read it, for the form file's offset table.
    IndexShape index_;
    std::string shownWord_;
    std::size_t left_ = 0;
    // The last lookup found nothing, and no file failed.
    bool miss_ = false;
};

} // namespace quarvel
