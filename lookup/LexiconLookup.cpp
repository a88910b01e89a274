// SPDX-License-Identifier: GPL-3.0-or-later
#include "LexiconLookup.h"

#include "Captions.h"
#include "FirstLines.h"
#include "FormFile.h"
#include "IndexPairs.h"
#include "VowelMarks.h"

#include <algorithm>
#include <exception>
#include <unordered_map>

namespace quarvel {

namespace {

const SharedFlags LatinOnly{};

// Finds "/" + word + "/" in form lists. The list is searched for the needle's part that begins
// at the rarest letter in Latin of the word's stem (all but its last two letters, where the
// endings that every form list is full of stand), so that the library's search, which runs to
// each place of the part's first byte and compares there, stops seldom; at each place the rest
// before it is compared. Form lists are mostly letters and slashes, and a slash every few bytes
// would make the whole needle stop the search at every form.
class FormSearch {
public:
    explicit FormSearch(std::string_view needle) : needle_(needle) {
        // Latin's letters from the most to the least common.
        constexpr std::string_view ByFrequency = "eiautsrnomclpdbqgvfhxyzkjw";
        const std::size_t letters = needle.size() >= 2 ? needle.size() - 2 : 0;
        const std::size_t stemEnd = letters > 3 ? needle.size() - 3 : needle.size() - 1;
        std::size_t rarest = 0;
        for (std::size_t i = 1; i < stemEnd; ++i) {
            const std::size_t rank = std::min(ByFrequency.find(needle[i]), ByFrequency.size());
            if (rank >= rarest) {
                rarest = rank;
                split_ = i;
            }
        }
        part_ = needle.substr(split_);
    }

    // Whether forms holds the needle.
    bool In(std::string_view forms) const {
        for (std::size_t at = forms.find(part_, split_); at != std::string_view::npos;
             at = forms.find(part_, at + 1))
            if (forms.compare(at - split_, split_, needle_, 0, split_) == 0)
                return true;
        return false;
    }

private:
    std::string_view needle_;
    std::size_t split_ = 0;
    std::string_view part_;
};

// Adds to matches every pair of the index whose form list holds needle ("/" + word + "/").
void ReadIndex(Folder& folder, std::string_view needle, KeyMatches& matches) {
    IndexPairs index(folder);
    const FormSearch search(needle);
    while (index.Next())
        if (search.In(index.Forms()))
            matches.Add(index.Key());
}

std::string NotShownLine(std::size_t left, const LanguageTexts& texts) {
    return std::to_string(left) + (left == 1 ? texts.OneEntryNotShown : texts.EntriesNotShown);
}

} // namespace

LexiconLookup::LexiconLookup(Folder& folder, DefinitionBox& lexBox)
    : LexiconLookup(folder, lexBox, LatinOnly) {}

void LexiconLookup::LookUpWord() {
    lookedUp_ = true;
    shown_.clear();
    shownKeys_.clear();
    left_ = 0;
    miss_ = false;
    lexBox_.Show({});
    shownWord_ = Word;
    Word = "/" + Word + "/";

    // The lexicon is read for the pairs found before a fault of the index too, and a fault of the
    // lexicon goes first, as when each pair's entry was sought before the next pair was read.
    KeyMatches matches;
    std::exception_ptr failure;
    try {
        ReadIndex(folder_, Word, matches);
    } catch (...) {
        failure = std::current_exception();
    }
    FirstLineSearch search(matches);
    try {
        search.Read(folder_, LexiconFile);
    } catch (...) {
        failure = std::current_exception();
    }
    FoundEntries found = search.Entries();
    left_ = found.left;
    miss_ = !failure && found.lines.empty();
    for (std::size_t i = 0; i < found.lines.size(); ++i) {
        ExpandVowelMarks(found.lines[i]);
        shown_.push_back({std::move(found.lines[i]), {}});
        shownKeys_.push_back(matches.Keys()[found.keys[i]]);
    }
    if (!failure && !shown_.empty()) {
        try {
            FindAnalyses();
        } catch (...) {
            failure = std::current_exception();
        }
    }
    Show();
    if (failure)
        std::rethrow_exception(failure);
}

void LexiconLookup::FindAnalyses() {
    // Each headword's block once, however often its key is on show.
    std::vector<std::string> keys;
    std::unordered_map<std::string_view, std::size_t> places;
    for (const std::string& key : shownKeys_)
        if (places.try_emplace(key, keys.size()).second)
            keys.push_back(key);
    const std::vector<FormBlock> blocks = ReadFormBlocks(folder_, keys);
    for (std::size_t i = 0; i < shown_.size(); ++i)
        shown_[i].analyses = AnalysesOf(blocks[places.at(shownKeys_[i])], shownWord_);
}

void LexiconLookup::LanguageChanged() {
    if (lookedUp_)
        Show();
}

void LexiconLookup::Show() {
    const std::int16_t language = flags_.Language;
    const LanguageTexts& texts = TextsFor(language);
    DefinitionPage page;
    for (const Shown& s : shown_)
        page.entries.push_back({s.entry, AnalysisText(s.analyses, language)});
    if (miss_)
        page.note = texts.NoEntryFound;
    else if (left_ > 0)
        page.note = NotShownLine(left_, texts);
    lexBox_.Show(page);
}

std::string DefinitionPage::EntryText() const {
    std::string text;
    for (const Definition& d : entries) {
        text += d.entry;
        text += "\r\n";
    }
    return text;
}

} // namespace quarvel
