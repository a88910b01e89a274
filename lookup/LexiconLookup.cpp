// SPDX-License-Identifier: GPL-3.0-or-later
#include "LexiconLookup.h"

#include "DataFileError.h"
#include "LineReader.h"
#include "VowelMarks.h"

#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quarvel {

namespace {

// Tells whether a form list holds the lookup word "/" + word + "/". The index is read in full on
// every lookup, so this test is most of a lookup's time: it looks for the word's first and last
// letters at their distance, sixteen places at a time, and compares in full only where both are.
class FormFinder {
public:
    explicit FormFinder(std::string_view needle) : needle_(needle) {}

    bool In(std::string_view forms) const {
        const std::size_t n = needle_.size();
        if (forms.size() < n)
            return false;
        if (n < 4)
            return forms.find(needle_) != std::string_view::npos;
        const std::size_t last = forms.size() - n; // the last place the word can start
        std::size_t i = 0;
#if defined(__SSE2__)
        // Place i is a candidate when forms[i + 1] is the first letter and forms[i + n - 2] the
        // last; both loads stay inside forms.
        const __m128i first = _mm_set1_epi8(needle_[1]);
        const __m128i closing = _mm_set1_epi8(needle_[n - 2]);
        for (; i + 16 <= last + 1; i += 16) {
            __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(forms.data() + i + 1));
            __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(forms.data() + i + n - 2));
            auto hits = static_cast<unsigned>(_mm_movemask_epi8(
                _mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, closing))));
            while (hits != 0) {
                std::size_t at = i + static_cast<std::size_t>(__builtin_ctz(hits));
                if (std::memcmp(forms.data() + at, needle_.data(), n) == 0)
                    return true;
                hits &= hits - 1;
            }
        }
#endif
        for (; i <= last; ++i)
            if (forms[i + 1] == needle_[1] && std::memcmp(forms.data() + i, needle_.data(), n) == 0)
                return true;
        return false;
    }

private:
    std::string_view needle_;
};

} // namespace

void LexiconLookup::LookUpWord() {
    lexBox_.SetText("");
    LineReader index(folder_, IndexFile);
    Word = "/" + Word + "/";
    const FormFinder finder(Word);
    std::string key;
    while (!index.AtEnd()) {
        key.assign(index.NextLine());
        if (index.AtEnd())
            throw DataFileError(IndexFile, "the file ends after line " +
                                               std::to_string(index.LinesRead()) +
                                               ", a headword key without its list of forms");
        if (finder.In(index.NextLine()))
            ShowDefinition(key);
    }
}

void LexiconLookup::ShowDefinition(std::string_view key) {
    LineReader lexicon(folder_, LexiconFile);
    while (!lexicon.AtEnd()) {
        std::string_view line = lexicon.NextLine();
        if (line.size() >= key.size() && line.compare(0, key.size(), key) == 0) {
            std::string entry(line);
            ExpandVowelMarks(entry);
            lexBox_.SetText(lexBox_.Text() + entry + "\r\n");
            return;
        }
    }
}

} // namespace quarvel
