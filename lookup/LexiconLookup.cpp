// SPDX-License-Identifier: GPL-3.0-or-later
#include "LexiconLookup.h"

#include "DataFileError.h"
#include "FirstLines.h"
#include "FormFile.h"
#include "FormOffsets.h"
#include "IndexScan.h"
#include "LineReader.h"
#include "LookupTexts.h"
#include "VowelMarks.h"

#include <algorithm>
#include <exception>
#include <unordered_map>

namespace quarvel {

namespace {

const SharedFlags LatinOnly{};

std::string NotShownLine(std::size_t left, const LookupTexts& texts) {
    return std::to_string(left) + (left == 1 ? texts.OneEntryNotShown : texts.EntriesNotShown);
}

} // namespace

LexiconLookup::LexiconLookup(Folder& folder, DefinitionBox& lexBox)
    : LexiconLookup(folder, lexBox, LatinOnly) {}

void LexiconLookup::LookUpWord() {
    lookedUp_ = true;
    shown_.clear();
    shownKeys_.clear();
    shownPairs_.clear();
    left_ = 0;
    miss_ = false;
    lexBox_.Show({});
    shownWord_ = Word;
    Word = "/" + Word + "/";

    // The lexicon is read for the pairs found before a fault of the index too, and a fault of the
    // lexicon goes first, as when each pair's entry was sought before the next pair was read.
    KeyMatches matches;
    index_ = {};
    std::exception_ptr failure;
    try {
        ScanIndex(folder_, Word, matches, index_);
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
        shownPairs_.push_back(matches.FirstPairs()[found.keys[i]]);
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
    std::vector<std::size_t> pairs;
    std::unordered_map<std::string_view, std::size_t> places;
    for (std::size_t i = 0; i < shownKeys_.size(); ++i)
        if (places.try_emplace(shownKeys_[i], keys.size()).second) {
            keys.push_back(shownKeys_[i]);
            pairs.push_back(shownPairs_[i]);
        }
    const std::vector<FormBlock> blocks = ReadFormBlocks(folder_, keys, pairs, index_);
    for (std::size_t i = 0; i < shown_.size(); ++i)
        shown_[i].analyses = AnalysesOf(blocks[places.at(shownKeys_[i])], shownWord_);
    KeepWithinTheLimit();
}

void LexiconLookup::KeepWithinTheLimit() {
    // The entries with their analyses, in the longer of the two languages, and the line ends and
    // the blanks between them as the box shows them; the first entry always.
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        const std::size_t analyses = std::max(AnalysisText(shown_[i].analyses, 0).size(),
                                              AnalysisText(shown_[i].analyses, 1).size());
        bytes += shown_[i].entry.size() + 2 + (analyses > 0 ? analyses + 2 : 0);
        if (i > 0 && bytes > MostEntryBytes) {
            left_ += shown_.size() - i;
            shown_.resize(i);
            shownKeys_.resize(i);
            return;
        }
    }
}

void LexiconLookup::LanguageChanged() {
    if (lookedUp_)
        Show();
}

void LexiconLookup::Show() {
    const std::int16_t language = flags_.Language;
    const LookupTexts& texts = LookupTextsFor(language);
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
