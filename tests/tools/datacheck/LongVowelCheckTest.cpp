// SPDX-License-Identifier: GPL-3.0-or-later
#include "LongVowelCheck.h"

#include "DataCheck.h"
#include "GoodData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarvel::datacheck {
namespace {

// The good data set with a second headword for "arma": the imperative of armo, whose a is long.
testing::DataSet WithArmo() {
    testing::DataSet data;
    // Index, lexicon and form file have to grow together: a headword missing from one of them
    // would be a fault, and then no vowel notes are given. The new block goes last because blocks
    // follow the order of the index.
    data.index.insert(data.index.end(), {"arm~o, -~are", "/armo/arma/"});
    data.lexicon.push_back("arm~o, -~are: to arm");
    data.forms.insert(data.forms.end(),
                      {"@arm~o, -~are", "arm~o 1 sg pres act ind", "arm~a 2 sg pres act impv"});
    return data;
}

const char* const ArmaNote = "quarvel.txt:3: note: word \"arma\" (21 times in the text): its "
                             "readings \"arma\", \"arm~a\" differ in their long vowels, which the "
                             "marked text leaves bare";
// The text has 21 * 3 = 63 words. The long vowels are the o of "can~o" and the last a of "arm~a",
// 21 times each, so 42. Those of cano are shown, 21 of 42 or 50.0 %; arma stays bare, 21 of 63
// words or 33.3 %.
const char* const ArmaCount =
    "quarvel.txt: note: 1 of 3 different words of the Latin text have readings that differ in "
    "their long vowels; the marked text shows 21 of the 42 long vowels of its words (50.0 %) and "
    "leaves 21 of its 63 words bare that have a long vowel in some reading (33.3 %)";

TEST(LongVowelCheck, NotesTheWordsWhoseReadingsDiffer) {
    struct Row {
        const char* name;
        testing::DataSet data;
        std::vector<std::string> report;
    } rows[] = {
        {"every word settled", testing::DataSet{}, {}},
        {"a word whose headwords differ in a vowel", WithArmo(), {ArmaCount, ArmaNote}},
    };
    for (Row& row : rows) {
        MemoryFolder folder = row.data.Folder();
        Findings findings;
        // The direct call shows that the notes come from this function alone, before the whole
        // check is compared with the same lines.
        NoteUnsettledVowels(TextMap::Build(folder), findings);
        EXPECT_EQ(testing::ReportLines(findings), row.report) << row.name;
        // The whole check gives the same notes, and they are no fault.
        const CheckResult result = CheckDataFolder(folder);
        EXPECT_EQ(testing::ReportLines(result.findings), row.report) << row.name;
        EXPECT_EQ(ExitStatus(result), 0) << row.name;
    }
}

TEST(LongVowelCheck, SaysNothingOfAFolderWithAFaultOrWithoutForms) {
    struct Row {
        const char* name;
        const char* removed;
        std::size_t notes;
    } rows[] = {
        {"a fault: no lexicon", "qualex.txt", 0},
        {"no form file, which is itself a note", "quaforms.dat", 1},
    };
    for (const Row& row : rows) {
        // With both files present this data set does give vowel notes, so their absence below is
        // due to the removed file.
        MemoryFolder folder = WithArmo().Folder();
        folder.Remove(row.removed);
        std::size_t notes = 0;
        for (const std::string& line : testing::ReportLines(CheckDataFolder(folder).findings)) {
            // Both the note on a word and the count contain "long vowels", so this one search
            // rules out either.
            EXPECT_EQ(line.find("long vowels"), std::string::npos) << row.name << ": " << line;
            // The comparison adds 1 for a note and 0 for any other line.
            notes += line.find(": note: ") != std::string::npos;
        }
        EXPECT_EQ(notes, row.notes) << row.name;
    }
}

TEST(LongVowelCheck, CountsTheLongVowelsTheMarkedTextShows) {
    MemoryFolder folder = WithArmo().Folder();
    const TextMap map = TextMap::Build(folder);
    const LongVowelShare share = CountLongVowels(map);
    EXPECT_EQ(share.words, 63u);
    // A word counts here if some reading of it has a long vowel, so arma counts through "arm~a"
    // although its other reading has none.
    EXPECT_EQ(share.withLong, 42u) << "arma and cano, 21 times each";
    EXPECT_EQ(share.leftBare, 21u);
    EXPECT_EQ(share.longVowels, 42u);
    EXPECT_EQ(share.marked, 21u);
    EXPECT_EQ(Readings(*map.Find("arma")), (std::vector<std::string>{"arma", "arm~a"}));
}

} // namespace
} // namespace quarvel::datacheck
