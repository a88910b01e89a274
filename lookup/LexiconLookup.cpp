// SPDX-License-Identifier: GPL-3.0-or-later
#include "LexiconLookup.h"

#include "DataFileError.h"
#include "LineReader.h"
#include "VowelMarks.h"

#include <cstring>
#include <string>

namespace quarvel {

namespace {

// Tells whether a form list holds the lookup word "/" + word + "/". The index is read in full on
// every lookup, so this test is most of a lookup's time. It looks for the places where the word's
// first and last letters stand at their distance, a group of places at a time in a loop of fixed
// length that the compiler turns into vector steps, and compares in full only at those.
class FormFinder {
public:
    explicit FormFinder(std::string_view needle) : needle_(needle) {}

    bool In(std::string_view forms) const {
        const std::size_t n = needle_.size();
        if (forms.size() < n)
            return false;
        if (n < 4)
            return forms.find(needle_) != std::string_view::npos;
        const char first = needle_[1];
        const char last = needle_[n - 2];
        const char* a = forms.data() + 1;
        const char* b = forms.data() + n - 2;
        const std::size_t places = forms.size() - n + 1;
        std::size_t i = 0;
        for (; i + Group <= places; i += Group) {
            unsigned char any = 0;
            for (std::size_t j = 0; j < Group; ++j)
                any |= static_cast<unsigned char>((a[i + j] == first) & (b[i + j] == last));
            if (any != 0 && Match(forms, i, i + Group))
                return true;
        }
        return Match(forms, i, places);
    }

private:
    static constexpr std::size_t Group = 32;

    // Whether the word starts at one of the places [from, to) of forms.
    bool Match(std::string_view forms, std::size_t from, std::size_t to) const {
        for (std::size_t i = from; i < to; ++i)
            if (forms[i + 1] == needle_[1] &&
                std::memcmp(forms.data() + i, needle_.data(), needle_.size()) == 0)
                return true;
        return false;
    }

    std::string_view needle_;
};

} // namespace

void LexiconLookup::LookUpWord() {
    lexBox_.SetText("");
    Keys.clear();
    std::string text;
    try {
        LineReader index(folder_, IndexFile, IndexLine);
        Word = "/" + Word + "/";
        const FormFinder finder(Word);
        std::string key;
        while (!index.AtEnd()) {
            key.assign(index.NextLine());
            if (index.AtEnd())
                throw DataFileError(IndexFile, "the file ends after line " +
                                                   std::to_string(index.LineNumber()) +
                                                   ", a headword key without its list of forms");
            if (finder.In(index.NextLine())) {
                const std::size_t shown = text.size();
                ShowDefinition(key, text);
                if (text.size() != shown)
                    Keys.push_back(key);
            }
        }
    } catch (...) {
        // The entries found before the fault stay on show.
        if (!text.empty())
            lexBox_.SetText(text);
        throw;
    }
    if (!text.empty())
        lexBox_.SetText(text);
}

void LexiconLookup::ShowDefinition(std::string_view key, std::string& text) {
    LineReader lexicon(folder_, LexiconFile, ShownLine);
    while (!lexicon.AtEnd()) {
        std::string_view line = lexicon.NextLine();
        if (line.size() >= key.size() && line.compare(0, key.size(), key) == 0) {
            std::string entry(line);
            ExpandVowelMarks(entry);
            text += entry;
            text += "\r\n";
            return;
        }
    }
}

} // namespace quarvel
