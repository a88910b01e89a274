// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextMap.h"

#include "DataFileError.h"
#include "LexiconLookup.h"
#include "MemoryFolder.h"
#include "ParagraphReader.h"
#include "VowelMarks.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace quarvel {
namespace {

using Places = std::vector<std::size_t>;

// A reading of two paragraphs, with a word of each kind the marks tell apart.
class TextMapTest : public ::testing::Test {
protected:
    TextMapTest() {
        // Each paragraph is its notes, a "#" line, the Latin lines and a "*" line. The occurrence
        // tests rely on the exact bytes and line breaks here, so an edit to a Latin line moves
        // their columns, offsets and file lines.
        folder.Put("quarvel.txt", "R~oma notes\r\n#\r\n"
                                  "Roma aeterna est.\r\n"
                                  "Multa vita, populusque Romanus.\r\n"
                                  "*\r\n"
                                  "Notes of two\r\n#\r\n"
                                  "Multa R\xF4mae; rex regisve.\r\n"
                                  "Marcus vitam amavit.\r\n"
                                  "*\r\n");
        // A key line is followed by its forms between slashes. Three repeats are deliberate:
        // multus has two records, v~ita lists vita twice, and vita also stands under vitis. The
        // tests expect each headword once and no doubled forms or occurrences.
        folder.Put("quahdwds.dat", "R~oma,\r\n/roma/romae/romam/\r\n"
                                   "aetern~us, -a, -um\r\n/aeterna/aeternus/\r\n"
                                   "sum, esse\r\n/est/sum/\r\n"
                                   "multus, -a, -um\r\n/multa/multus/\r\n"
                                   "vitis, -is\r\n/vita/\r\n"
                                   "v~ita, -ae\r\n/vita/vitam/vita/\r\n"
                                   "populus, -~i\r\n/populus/populusque/\r\n"
                                   "R~om~anus\r\n/romanus/\r\n"
                                   "r~ex, r~egis\r\n/rex/regis/regisve/\r\n"
                                   "am~o, -~are\r\n/amavit/\r\n"
                                   "multus, -a, -um\r\n/multa/\r\n");
        // vitis has no line: the lookup shows it for no word.
        folder.Put("qualex.txt", "R~oma, -ae, f.: Rome\r\n"
                                 "aetern~us, -a, -um: eternal\r\n"
                                 "sum, esse: to be\r\n"
                                 "multus, -a, -um: much\r\n"
                                 "v~ita, -ae, f.: life\r\n"
                                 "populus, -~i, m.: people\r\n"
                                 "R~om~anus, -a, -um: Roman\r\n"
                                 "r~ex, r~egis, m.: king\r\n"
                                 "am~o, -~are: to love\r\n");
        // An "@" line opens the block of a key, and each line after it is a form with its
        // analysis. The block of am~o lacks amavit, and regisve and populusque have no line of
        // their own, so they can be analysed only by way of regis and populus.
        folder.Put("quaforms.dat", "@R~oma,\r\nR~oma nom sg\r\nR~omae gen sg\r\nR~om~a abl sg\r\n"
                                   "@aetern~us, -a, -um\r\naetern~us nom sg m\r\n"
                                   "aeterna nom sg f\r\naetern~a abl sg f\r\n"
                                   "@sum, esse\r\nsum 1 sg pres act ind\r\nest 3 sg pres act ind\r\n"
                                   "@multus, -a, -um\r\nmultus nom sg m\r\nmulta nom sg f\r\n"
                                   "mult~a abl sg f\r\nmulta nom pl n\r\n"
                                   "@vitis, -is\r\nvita nom sg\r\n"
                                   "@v~ita, -ae\r\nv~ita nom sg\r\nv~it~a abl sg\r\n"
                                   "v~itam acc sg\r\n"
                                   "@populus, -~i\r\npopulus nom sg\r\npopul~i gen sg\r\n"
                                   "@R~om~anus\r\nR~om~anus nom sg m\r\n"
                                   "@r~ex, r~egis\r\nr~ex nom sg\r\nr~egis gen sg\r\n"
                                   "@am~o, -~are\r\nam~o 1 sg pres act ind\r\n");
    }

    // Throws on a word the map lacks, so the test fails with the word's name instead of reading
    // through a null pointer. The result is a reference, so keep the map alive while it is in use.
    const MappedWord& Word(const TextMap& map, std::string_view word) {
        const MappedWord* found = map.Find(word);
        if (found == nullptr)
            throw std::runtime_error("no word " + std::string(word));
        return *found;
    }

    // GoogleTest builds a new fixture for each test, so a test may replace or remove files here
    // without touching the others.
    MemoryFolder folder;
};

// A place is long only if all forms have it marked. For vita the forms v~ita and v~it~a mark {1}
// and {1, 3}, which leaves {1}; the a is open, so the word is not settled. The short vita of vitis
// must not count, or place 1 would drop out too. A word without any form is unsettled as well,
// unlike est, whose one form simply has no long vowel.
TEST_F(TextMapTest, MarksAVowelOnlyWhenEveryReadingHasItLong) {
    const TextMap map = TextMap::Build(folder);
    struct Row {
        const char* name;
        const char* word;
        // Places count from 0 in the plain word, without the "~" signs: R~om~anus has its long
        // vowels at 1 and 3.
        Places longVowels;
        bool settled;
        // Equal forms appear once: the block of multus has multa both as nom sg f and as nom pl n,
        // yet the list expected is multa, mult~a.
        std::vector<std::string> forms; // of all its entries, in index order
    } rows[] = {
        {"readings that agree", "rex", {1}, true, {"r~ex"}},
        {"readings that agree in one vowel and differ in another", "vita", {1}, false,
         {"v~ita", "v~it~a"}},
        {"readings that differ in their one long vowel", "multa", {}, false, {"multa", "mult~a"}},
        {"readings that differ in one vowel", "aeterna", {}, false, {"aeterna", "aetern~a"}},
        {"no long vowel in any reading", "est", {}, true, {"est"}},
        {"an enclitic, through its base", "regisve", {1}, true, {"r~egisve"}},
        {"an enclitic on a form without marks", "populusque", {}, true, {"populusque"}},
        {"a capital in the form file", "romanus", {1, 3}, true, {"R~om~anus"}},
        {"a headword whose block lacks the form", "amavit", {}, false, {}},
        {"a name that the index lacks", "marcus", {}, false, {}},
        {"a word written with a circumflex", "romae", {1}, true, {"R~omae"}},
    };
    for (const Row& row : rows) {
        const MappedWord& word = Word(map, row.word);
        EXPECT_EQ(word.longVowels, row.longVowels) << row.name;
        EXPECT_EQ(word.settled, row.settled) << row.name;
        std::vector<std::string> forms;
        for (const WordEntry& entry : word.entries)
            forms.insert(forms.end(), entry.forms.begin(), entry.forms.end());
        EXPECT_EQ(forms, row.forms) << row.name;
    }
}

// The text is changed in place, one byte for one byte: o becomes \xF4, and a capital O becomes
// \xD4. Hyphens do not count as places, so "Ro-ma" is looked up as roma and its place 1 is still
// the o. Words absent from the mapped text stay as they are, even where a shorter word such as
// roma is known.
TEST_F(TextMapTest, MarksTheTextInItsOwnCaseAndLength) {
    const TextMap map = TextMap::Build(folder);
    struct Row {
        const char* name;
        std::string text;
        std::string marked;
    } rows[] = {
        {"paragraph 1", "Roma aeterna est.\r\nMulta vita, populusque Romanus.\r\n",
         "R\xF4ma aeterna est.\r\nMulta v\xEEta, populusque R\xF4m\xE2nus.\r\n"},
        {"paragraph 2, a circumflex kept", "Multa R\xF4mae; rex regisve.\r\nMarcus vitam amavit.\r\n",
         "Multa R\xF4mae; r\xEAx r\xEAgisve.\r\nMarcus v\xEEtam amavit.\r\n"},
        {"capitals", "ROMA REX", "R\xD4MA R\xCAX"},
        {"a word cut by a hyphen is the word a double-click selects", "re-x Ro-ma",
         "r\xEA-x R\xF4-ma"},
        {"a word that the text lacks", "Roman regem", "Roman regem"},
        {"no words", " .,;\r\n", " .,;\r\n"},
    };
    for (const Row& row : rows) {
        std::string text = row.text;
        map.MarkLongVowels(text);
        EXPECT_EQ(text, row.marked) << row.name;
    }
}

// Words and headwords point at each other by position: an entry's headword is an index into
// Headwords(), and a headword's words are indexes into Words(). The index file lists romam under
// R~oma, but it gets no word because the Latin text does not use it.
TEST_F(TextMapTest, ShowsTheHeadwordsTheLookupShowsWithTheirAnalyses) {
    const TextMap map = TextMap::Build(folder);
    std::vector<std::string> keys;
    for (const MappedHeadword& headword : map.Headwords())
        keys.push_back(headword.key);
    // In the index's order, each once; vitis has no lexicon line.
    EXPECT_EQ(keys, (std::vector<std::string>{"R~oma,", "aetern~us, -a, -um", "sum, esse",
                                              "multus, -a, -um", "v~ita, -ae", "populus, -~i",
                                              "R~om~anus", "r~ex, r~egis", "am~o, -~are"}));
    const MappedWord& regisve = Word(map, "regisve");
    ASSERT_EQ(regisve.entries.size(), 1u);
    const MappedHeadword& rex = map.Headwords()[regisve.entries[0].headword];
    // The map keeps the lexicon line raw, with its "~" signs; a caller that wants it as shown must
    // expand them.
    EXPECT_EQ(rex.entry, "r~ex, r~egis, m.: king");
    // The first list holds analyses of the whole word, then come the enclitic and the analyses of
    // its base. Since regisve has no form line, the first list is empty and "gen sg" comes from
    // r~egis.
    EXPECT_EQ(regisve.entries[0].analyses, (WordAnalyses{{}, "ve", {{"gen", "sg"}}}));
    EXPECT_EQ(Word(map, "multa").entries[0].analyses,
              (WordAnalyses{{{"nom", "sg", "f"}, {"abl", "sg", "f"}, {"nom", "pl", "n"}}, "", {}}));
    std::vector<std::string> words;
    for (std::size_t w : map.Headwords()[0].words)
        words.push_back(map.Words()[w].word);
    EXPECT_EQ(words, (std::vector<std::string>{"roma", "romae"}));
    EXPECT_EQ(map.Find("romam"), nullptr) << "a form that the text lacks";
    EXPECT_EQ(map.Find("notes"), nullptr) << "the notes are not the text";
}

TEST_F(TextMapTest, TellsWhereEachWordAndHeadwordOccurs) {
    const TextMap map = TextMap::Build(folder);
    EXPECT_EQ(map.ParagraphCount(), 2);
    EXPECT_EQ(Word(map, "multa").occurrences,
              (std::vector<Occurrence>{{1, 2, 0, 19, 5, 4}, {2, 1, 0, 0, 5, 8}}));
    EXPECT_EQ(Word(map, "romae").occurrences, (std::vector<Occurrence>{{2, 1, 6, 6, 5, 8}}));
    EXPECT_EQ(Word(map, "regisve").occurrences, (std::vector<Occurrence>{{2, 1, 17, 17, 7, 8}}));
    struct Row {
        const char* name;
        // A position in Headwords(), where vitis takes no number: 3 is multus, 4 is v~ita and 7 is
        // r~ex.
        std::size_t headword;
        std::vector<Occurrence> occurrences;
        // One count per paragraph, with paragraph 1 at index 0, so {0, 2} means none in paragraph
        // 1 and two in paragraph 2. The numbers add up to Count.
        std::vector<std::size_t> byParagraph;
        std::int16_t first;
    } rows[] = {
        {"two words in two paragraphs", 0, {{1, 1, 0, 0, 4, 3}, {2, 1, 6, 6, 5, 8}}, {1, 1}, 1},
        {"one word twice", 3, {{1, 2, 0, 19, 5, 4}, {2, 1, 0, 0, 5, 8}}, {1, 1}, 1},
        {"two words of one line, then the next line", 4,
         {{1, 2, 6, 25, 4, 4}, {2, 2, 7, 34, 5, 9}}, {1, 1}, 1},
        {"only in paragraph 2", 7, {{2, 1, 13, 13, 3, 8}, {2, 1, 17, 17, 7, 8}}, {0, 2}, 2},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(map.OccurrencesOf(row.headword), row.occurrences) << row.name;
        EXPECT_EQ(map.CountsByParagraph(row.headword), row.byParagraph) << row.name;
        EXPECT_EQ(map.Count(row.headword), row.occurrences.size()) << row.name;
        EXPECT_EQ(map.FirstParagraph(row.headword), row.first) << row.name;
    }
}

// The counts are taken after a single Build, so any further pass over a file would raise its
// number to 3 and fail here.
TEST_F(TextMapTest, ReadsEachFileOnce) {
    const TextMap map = TextMap::Build(folder);
    // One open to read each file, one kept for the change check.
    for (const char* name : {"quarvel.txt", "quahdwds.dat", "qualex.txt", "quaforms.dat"})
        EXPECT_EQ(folder.OpenCount(name), 2) << name;
}

TEST_F(TextMapTest, SaysWhenAFileItWasBuiltFromHasChanged) {
    for (const char* name : {"quarvel.txt", "quahdwds.dat", "qualex.txt", "quaforms.dat"}) {
        // Works on a fresh copy in each pass, so that only the file named has changed and an
        // earlier pass cannot be the reason for the answer.
        MemoryFolder changed = folder;
        const TextMap map = TextMap::Build(changed);
        EXPECT_FALSE(map.Changed(changed)) << name;
        changed.Change(name, "");
        EXPECT_TRUE(map.Changed(changed)) << name;
    }
}

// The form file is optional, unlike the lexicon, whose absence makes Build throw. Its absence is
// remembered as part of the state the map was built from: the map is current while the file stays
// away and outdated once it arrives.
TEST_F(TextMapTest, WithoutTheFormFileLeavesEveryWordBareUntilItComes) {
    folder.Remove("quaforms.dat");
    const TextMap map = TextMap::Build(folder);
    for (const MappedWord& word : map.Words())
        EXPECT_TRUE(word.longVowels.empty() && !word.settled) << word.word;
    EXPECT_EQ(Word(map, "rex").entries.size(), 1u) << "the lookup still shows the headword";
    EXPECT_FALSE(map.Changed(folder));
    folder.Put("quaforms.dat", "@r~ex, r~egis\r\nr~ex nom sg\r\n");
    EXPECT_TRUE(map.Changed(folder));
}

TEST_F(TextMapTest, MapsTheParagraphsTheReaderCounts) {
    std::string text;
    for (int p = 1; p <= 22; ++p)
        text += "notes\r\n#\r\n" + std::string(p == 22 ? "rex" : "est") + "\r\n*\r\n";
    folder.Put("quarvel.txt", text);
    const TextMap map = TextMap::Build(folder);
    EXPECT_EQ(map.ParagraphCount(), CountParagraphs(folder));
    EXPECT_EQ(map.ParagraphCount(), 22);
    EXPECT_EQ(Word(map, "rex").occurrences, (std::vector<Occurrence>{{22, 1, 0, 0, 3, 87}}));
    EXPECT_EQ(map.Count(map.Words()[0].entries[0].headword), 21u);

    // These endings are compared with CountParagraphs rather than with a fixed number, because the
    // point is that both treat the end of the file alike.
    struct Row {
        const char* name;
        std::string text;
    } rows[] = {
        {"the last paragraph without its end line", "n\r\n#\r\nest rex\r\n*\r\nn\r\n#\r\nrex"},
        {"notes after the last paragraph", "n\r\n#\r\nest rex\r\n*\r\nnotes alone\r\n"},
        {"nothing after the last paragraph", "n\r\n#\r\nest rex\r\n*\r\n"},
    };
    for (const Row& row : rows) {
        folder.Put("quarvel.txt", row.text);
        EXPECT_EQ(TextMap::Build(folder).ParagraphCount(), CountParagraphs(folder)) << row.name;
    }
    folder.Put("quarvel.txt", rows[0].text);
    EXPECT_EQ(Word(TextMap::Build(folder), "rex").occurrences.back(),
              (Occurrence{2, 1, 0, 0, 3, 7}));
}

TEST_F(TextMapTest, AFaultOfAFileNamesTheFileAndTheLine) {
    struct Row {
        const char* name;
        const char* file;
        const char* content;
        const char* message;
    } rows[] = {
        {"an index that ends after a key", "quahdwds.dat", "r~ex, r~egis\r\n/rex/\r\nsum, esse",
         "quahdwds.dat: the file ends after line 3, a headword key without its list of forms"},
        {"a form line that is no analysis", "quaforms.dat", "@r~ex, r~egis\r\nr~ex\r\n",
         "quaforms.dat: line 2 is not a form followed by the words of its analysis"},
    };
    for (const Row& row : rows) {
        MemoryFolder faulty = folder;
        faulty.Put(row.file, row.content);
        try {
            TextMap::Build(faulty);
            // Reached only if Build returns. It records a failure without ending the test, so the
            // remaining row is still tried.
            ADD_FAILURE() << row.name << ": no fault";
        } catch (const DataFileError& e) {
            EXPECT_STREQ(e.what(), row.message) << row.name;
        }
    }
    folder.Remove("qualex.txt");
    EXPECT_THROW(TextMap::Build(folder), MissingFileError) << "a missing lexicon";
}

// Keeps the page that a lookup shows.
class PageBox : public DefinitionBox {
public:
    // Each call replaces the page before it, so read the page right after the lookup that filled
    // it.
    void Show(const DefinitionPage& shown) override { page = shown; }
    DefinitionPage page;
};

// The shipped data files, read into memory.
MemoryFolder ShippedReading() {
    MemoryFolder folder;
    for (const char* name : {"quarvel.txt", "quahdwds.dat", "qualex.txt", "quaforms.dat"}) {
        // Binary mode keeps the \r\n line ends and the single-byte letters as they are on disk;
        // text mode could alter the line ends on Windows and shift offsets.
        std::ifstream in(std::string(QUARVEL_SHIPPED_DATA) + "/" + name, std::ios::binary);
        folder.Put(name, std::string(std::istreambuf_iterator<char>(in), {}));
    }
    return folder;
}

// Uses the real lookup as the measure: each word of the map is looked up, and the page must show
// the same headwords, lexicon lines and analyses. Comparing whole vectors checks their order as
// well.
TEST(TextMapOfTheShippedReading, ShowsForEveryWordWhatItsLookupShows) {
    MemoryFolder folder = ShippedReading();
    const TextMap map = TextMap::Build(folder);
    // Stops the test if the map is too small, since a loop over few or no words would pass without
    // proving much.
    ASSERT_GT(map.Words().size(), 900u);
    PageBox box;
    LexiconLookup lookup(folder, box);
    for (const MappedWord& word : map.Words()) {
        lookup.Word = word.word;
        lookup.LookUpWord();
        std::vector<std::string> keys, entries, analyses;
        for (const WordEntry& entry : word.entries) {
            keys.push_back(map.Headwords()[entry.headword].key);
            std::string line = map.Headwords()[entry.headword].entry;
            // The page has its vowel marks expanded while the map keeps them raw, so the line is
            // expanded before the comparison. This happens in place, hence the copy.
            ExpandVowelMarks(line);
            entries.push_back(line);
            analyses.push_back(AnalysisText(entry.analyses, 0));
        }
        std::vector<std::string> shownEntries, shownAnalyses;
        for (const Definition& d : box.page.entries) {
            shownEntries.push_back(d.entry);
            shownAnalyses.push_back(d.analyses);
        }
        EXPECT_EQ(keys, lookup.ShownKeys()) << word.word;
        EXPECT_EQ(entries, shownEntries) << word.word;
        EXPECT_EQ(analyses, shownAnalyses) << word.word;
        EXPECT_FALSE(word.entries.empty()) << word.word << ": every word of the text is in the index";
    }
}

// Checks the marking rule from the other side: each place marked in a word must be marked in every
// form of all its entries. One form with a short vowel there is enough to fail.
TEST(TextMapOfTheShippedReading, MarksNoVowelThatAReadingHasShort) {
    MemoryFolder folder = ShippedReading();
    const TextMap map = TextMap::Build(folder);
    std::size_t marked = 0;
    for (const MappedWord& word : map.Words())
        for (const WordEntry& entry : word.entries)
            for (const std::string& form : entry.forms) {
                const std::vector<std::size_t> places = MarkedPlaces(form);
                for (std::size_t place : word.longVowels)
                    EXPECT_TRUE(std::find(places.begin(), places.end(), place) != places.end())
                        << word.word << " is marked at " << place << ", which " << form
                        << " has short";
                // Adds once per form, so a word with one long vowel and two forms adds 2. Only
                // zero matters: it would mean that the loops above had checked nothing.
                marked += word.longVowels.size();
            }
    EXPECT_GT(marked, 0u);
}

// The "~" stands before its vowel and takes no place itself. In R~om~anus the a is the sixth
// character, but its place in Romanus is 3. A trailing "~" has no letter after it, and reporting
// it would give a place past the end of the word.
TEST(MarkedPlaces, CountPlacesInThePlainWord) {
    struct Row {
        const char* name;
        const char* marked;
        Places places;
    } rows[] = {
        {"none", "rosa", {}},
        {"one", "ros~a", {3}},
        {"two, a capital", "R~om~anus", {1, 3}},
        {"at the start", "~ater", {0}},
        {"a mark at the end marks nothing", "rosa~", {}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(MarkedPlaces(row.marked), row.places) << row.name;
}

} // namespace
} // namespace quarvel
