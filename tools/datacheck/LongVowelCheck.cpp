// SPDX-License-Identifier: GPL-3.0-or-later
#include "LongVowelCheck.h"

#include "Letters.h"
#include "ParagraphReader.h"

#include <algorithm>

namespace quarvel::datacheck {

namespace {

// A word whose entries all have readings, which differ in their long vowels.
bool Unsettled(const MappedWord& word) {
    // Without the test for no entries, all_of would hold for an empty list and report a word that
    // has no readings at all.
    if (word.settled || word.entries.empty())
        return false;
    // One entry without forms is enough to keep the word out, since its readings are then
    // incomplete and cannot be said to differ.
    return std::all_of(word.entries.begin(), word.entries.end(),
                       [](const WordEntry& entry) { return !entry.forms.empty(); });
}

// The vowels of the word long in at least one of its readings.
std::size_t LongInSome(const MappedWord& word) {
    // One flag per byte of the word, so a vowel marked in several readings counts once; places
    // past its end or not on a vowel are dropped.
    std::vector<bool> some(word.word.size());
    for (const std::string& reading : Readings(word))
        for (std::size_t place : MarkedPlaces(reading))
            if (place < some.size() && IsVowel(word.word[place]))
                some[place] = true;
    return static_cast<std::size_t>(std::count(some.begin(), some.end(), true));
}

// The share in percent with one decimal, computed in integers: adding half of whole rounds to the
// nearest tenth, so 2 of 3 gives 2001 / 3 = 667 and "66.7 %". A whole of zero gives "100.0 %"
// instead of dividing by zero.
std::string Percent(std::size_t part, std::size_t whole) {
    const std::size_t tenths = whole == 0 ? 1000 : (part * 1000 + whole / 2) / whole;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " %";
}

std::string QuotedList(const std::vector<std::string>& readings) {
    std::string list;
    for (const std::string& reading : readings)
        list += (list.empty() ? "" : ", ") + Quote(reading);
    return list;
}

} // namespace

// Forms are compared as exact strings and kept in the order first met, so a form shared by two
// headwords appears once.
std::vector<std::string> Readings(const MappedWord& word) {
    std::vector<std::string> readings;
    for (const WordEntry& entry : word.entries)
        for (const std::string& form : entry.forms)
            if (std::find(readings.begin(), readings.end(), form) == readings.end())
                readings.push_back(form);
    return readings;
}

LongVowelShare CountLongVowels(const TextMap& map) {
    LongVowelShare share;
    for (const MappedWord& word : map.Words()) {
        const std::size_t times = word.occurrences.size();
        const std::size_t some = LongInSome(word);
        std::size_t marked = 0;
        for (std::size_t place : word.longVowels)
            marked += IsVowel(word.word[place]);
        // Everything is weighted by occurrences: a word met 3 times with two vowels long in some
        // reading, one of them marked, adds 3 to words and withLong, 6 to longVowels, 3 to marked
        // and nothing to leftBare.
        share.words += times;
        share.withLong += some > 0 ? times : 0;
        share.leftBare += some > 0 && marked == 0 ? times : 0;
        share.longVowels += some * times;
        share.marked += marked * times;
    }
    return share;
}

void NoteUnsettledVowels(const TextMap& map, Findings& findings) {
    std::size_t unsettled = 0;
    for (const MappedWord& word : map.Words()) {
        if (!Unsettled(word))
            continue;
        ++unsettled;
        const std::size_t times = word.occurrences.size();
        // front() needs a word with at least one occurrence.
        findings.Note(ParagraphReader::FileName, word.occurrences.front().fileLine,
                      "word " + Quote(word.word) + " (" + std::to_string(times) +
                          (times == 1 ? " time" : " times") + " in the text): its readings " +
                          QuotedList(Readings(word)) +
                          " differ in their long vowels, which the marked text leaves bare");
    }
    if (unsettled == 0)
        return;
    // The share covers settled words too, so it is counted over the whole map and not summed in
    // the loop above.
    const LongVowelShare share = CountLongVowels(map);
    findings.Note(ParagraphReader::FileName, 0,
                  std::to_string(unsettled) + " of " + std::to_string(map.Words().size()) +
                      " different words of the Latin text have readings that differ in their "
                      "long vowels; the marked text shows " +
                      std::to_string(share.marked) + " of the " +
                      std::to_string(share.longVowels) + " long vowels of its words (" +
                      Percent(share.marked, share.longVowels) + ") and leaves " +
                      std::to_string(share.leftBare) + " of its " + std::to_string(share.words) +
                      " words bare that have a long vowel in some reading (" +
                      Percent(share.leftBare, share.words) + ")");
}

} // namespace quarvel::datacheck
