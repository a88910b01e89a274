// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFileError.h"
#include "MemoryFolder.h"
#include "StudyMap.h"
#include "VocabularyRows.h"
#include "VocabularyList.h"

#include <gtest/gtest.h>

namespace quarvel {
namespace {

// Two paragraphs: homographs (cum), an enclitic (rosaque), a word whose only key has no lexicon
// line and so no headword (Xyzzy), forms
// of one headword in both (rosa, est and sum), a headword of the first alone (amicus) and of the
// last alone (video).
const std::string Latin1 = "Rosa est pulchra, rosaque\r\ncum amico est. Xyzzy rosa?\r\n";
// "Sum" stands at offset 0 and "Rosa" opens the first paragraph, so both capitals must still match
// the small letters of the index.
const std::string Latin2 = "Sum cum rosa; video.\r\n";
// A paragraph is its notes, a "#" line, its Latin and a "*" line. The note has a marked vowel so
// that a later test can see it expanded.
const std::string Text = "n~ota prima\r\n#\r\n" + Latin1 + "*\r\nnota\r\n#\r\n" + Latin2 + "*\r\n";
// Each headword takes two lines, its key and then its forms between slashes. The form "cum" stands
// under two keys, which makes the homographs, and "xyzzy" leads to a key that the lexicon below
// leaves out.
const std::string Index = "ros~a,\r\n/rosa/rosae/rosam/rosaque/\r\n"
                          "sum,\r\n/sum/es/est/sunt/\r\n"
                          "cum (1),\r\n/cum/\r\n"
                          "cum (2),\r\n/cum/\r\n"
                          "pulcher,\r\n/pulcher/pulchra/\r\n"
                          "am~icus,\r\n/amicus/amico/\r\n"
                          "vide~o,\r\n/video/vides/\r\n"
                          "ign~otum,\r\n/xyzzy/\r\n";
// An "@" line opens the block of one key, and each line after it gives a form and its analysis.
// The keys for cum, pulcher and video have no block, so their forms are listed without grammar.
const std::string Forms = "@ros~a,\r\nrosa nom sg\r\nros~a abl sg\r\n"
                          "@sum,\r\nsum 1 sg pres act ind\r\nest 3 sg pres act ind\r\n"
                          "@am~icus,\r\nam~ic~o dat sg\r\nam~ic~o abl sg\r\n";
// The line of cum (2) comes before that of cum (1) on purpose: a search that stopped at the first
// "cum" would give the wrong entry for cum (1).
const std::string Lexicon = "ros~a, ros~ae, f.: rose\r\n"
                            "sum, esse, fu~i: be\r\n"
                            "cum (2), conj.: when\r\n"
                            "cum (1), prep. with abl.: with\r\n"
                            "pulcher, pulchra, pulchrum: beautiful\r\n"
                            "am~icus, ~i, m.: friend\r\n"
                            "vide~o, vid~ere: see\r\n";

// Every test builds its map afresh from the same small files. The folder is gone once this
// returns, so the map is used without it.
StudyMap Map(const std::string& forms = Forms) {
    MemoryFolder folder(7);
    folder.Put("quarvel.txt", Text);
    folder.Put("quahdwds.dat", Index);
    folder.Put("qualex.txt", Lexicon);
    // An empty argument leaves the file out of the folder altogether, which is a different case
    // from a file that is there and holds nothing.
    if (!forms.empty())
        folder.Put("quaforms.dat", forms);
    return BuildStudyMap(folder);
}

// A row as a line: key | forms in English | here | in the text | first paragraph.
std::string Describe(const StudyMap& map, const VocabularyRow& row) {
    // One index serves the headwords, the counts and the first paragraphs, so the three must stay
    // in step.
    const std::size_t h = row.headword;
    return map.text->Headwords()[h].key + " | " + FormsText(map, row, 1) + " | " +
           std::to_string(row.here) + " | " + std::to_string(map.counts[h]) + " | " +
           std::to_string(map.firstParagraphs[h]);
}

std::vector<std::string> Describe(const StudyMap& map, const std::vector<VocabularyRow>& rows) {
    std::vector<std::string> lines;
    for (const VocabularyRow& row : rows)
        lines.push_back(Describe(map, row));
    return lines;
}

// Worked numbers for ros~a in paragraph 1: "Rosa", "rosaque" and "rosa?" make 3 here, and the one
// "rosa" of paragraph 2 makes 4 in the text. For sum, two "est" make 2 here and "Sum" brings the
// text to 3. A homograph counts under both its headwords, so each cum has 1 here and 2 in all.
// Rows come in the order in which the words are first met, and paragraph numbers outside 1 to 2
// give an empty list rather than a fault.
TEST(VocabularyTest, ListsEachHeadwordOfTheParagraphOnce) {
    const StudyMap map = Map();
    struct Row {
        const char* name;
        int paragraph;
        std::vector<std::string> rows;
    } rows[] = {
        {"the first paragraph: spellings with their long vowels, an enclitic, homographs, a word "
         "of no headword left out",
         1,
         {"ros~a, | rosa / ros\xE2 (nom. sg.; abl. sg.); rosaque / ros\xE2que (nom. sg. + -que; abl. "
          "sg. + -que) | 3 | 4 | 1",
          "sum, | est (3rd sg. pres. act. ind.) | 2 | 3 | 1",
          "pulcher, | pulchra | 1 | 1 | 1",
          "cum (1), | cum (one of 2 headwords) | 1 | 2 | 1",
          "cum (2), | cum (one of 2 headwords) | 1 | 2 | 1",
          "am~icus, | am\xEE" "c\xF4 (dat. sg.; abl. sg.) | 1 | 1 | 1"}},
        {"the last paragraph: counts over both, first paragraphs of each", 2,
         {"sum, | sum (1st sg. pres. act. ind.) | 1 | 3 | 1",
          "cum (1), | cum (one of 2 headwords) | 1 | 2 | 1",
          "cum (2), | cum (one of 2 headwords) | 1 | 2 | 1",
          "ros~a, | rosa / ros\xE2 (nom. sg.; abl. sg.) | 1 | 4 | 1", "vide~o, | video | 1 | 1 | 2"}},
        {"a paragraph the text does not have", 3, {}},
        {"no paragraph", 0, {}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Describe(map, ParagraphVocabulary(map, row.paragraph)), row.rows) << row.name;
}

// Finds a headword by its exact key, marks and comma included, and compares its lexicon line with
// every marked vowel expanded, as in "~i" to \xEE.
TEST(VocabularyTest, GivesEachHeadwordItsFirstLexiconLine) {
    const StudyMap map = Map();
    struct Row {
        const char* name;
        const char* key;
        const char* entry;
    } rows[] = {
        {"marks expanded", "am~icus,", "am\xEE" "cus, \xEE, m.: friend"},
        {"a homograph's own line, not the other's that comes first", "cum (1),",
         "cum (1), prep. with abl.: with"},
        {"the last line", "vide~o,", "vide\xF4, vid\xEAre: see"},
    };
    for (const Row& row : rows) {
        const std::optional<std::size_t> headword = map.HeadwordOf(row.key);
        // The assertion ends the test before an empty optional could be dereferenced below.
        ASSERT_TRUE(headword.has_value()) << row.name;
        EXPECT_EQ(EntryText(map, *headword), row.entry) << row.name;
    }
    // "pulchrum" does occur in the lexicon, but inside the line of pulcher and not as a key, so it
    // must not be found.
    EXPECT_FALSE(map.HeadwordOf("pulchrum,").has_value()) << "a key that no word has";
    EXPECT_FALSE(map.HeadwordOf("ign~otum,").has_value())
        << "a key without a lexicon line, which the lookup never shows";
}

TEST(VocabularyTest, SortsByFirstAppearanceAlphabetAndFrequency) {
    const StudyMap map = Map();
    // Gives the keys of paragraph 1 after sorting by the order asked for.
    auto keys = [&map](VocabularyOrder order) {
        std::vector<VocabularyRow> rows = ParagraphVocabulary(map, 1);
        // Shuffles the rows out of their first order beforehand. Without this, a sort by first
        // appearance that did nothing at all would still pass.
        SortVocabulary(map, rows, VocabularyOrder::Frequency);
        SortVocabulary(map, rows, order);
        std::vector<std::string> keys;
        for (const VocabularyRow& row : rows)
            keys.push_back(map.text->Headwords()[row.headword].key);
        return keys;
    };
    // In the frequency row ros~a has 3 here and sum has 2, while the other four have 1 each. The
    // whole text then decides: both cum have 2 there and go ahead of pulcher and am~icus with 1,
    // and these two stay as met.
    struct Row {
        const char* name;
        VocabularyOrder order;
        std::vector<std::string> keys;
    } rows[] = {
        {"first appearance", VocabularyOrder::FirstAppearance,
         {"ros~a,", "sum,", "pulcher,", "cum (1),", "cum (2),", "am~icus,"}},
        {"alphabet, marks set aside, equal letters as met", VocabularyOrder::Alphabet,
         {"am~icus,", "cum (1),", "cum (2),", "pulcher,", "ros~a,", "sum,"}},
        {"frequency here, then in the text, then as met", VocabularyOrder::Frequency,
         {"ros~a,", "sum,", "cum (1),", "cum (2),", "pulcher,", "am~icus,"}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(keys(row.order), row.keys) << row.name;
}

// Offsets count bytes of the paragraph's Latin from 0, with the CR and LF of each line end
// included.
TEST(VocabularyTest, ListsEveryPlaceOfAHeadwordInTheOrderOfTheText) {
    const StudyMap map = Map();
    // Starting at 10 passes over the first "est" of Latin1, at offset 5, and finds the second, at
    // 37. Likewise "rosa?" is searched with its question mark so as not to stop at "rosaque".
    const auto at = [](const std::string& text, const char* word, std::size_t from = 0) {
        return text.find(word, from);
    };
    // Paragraph and offset of each occurrence.
    using Places = std::vector<std::pair<int, std::size_t>>;
    // The key has to be one the map knows, since the optional is dereferenced without a check.
    const auto placesOf = [&map](const char* key) {
        Places places;
        for (const Occurrence& o : map.text->OccurrencesOf(*map.HeadwordOf(key)))
            places.emplace_back(o.paragraph, o.offset);
        return places;
    };
    struct Row {
        const char* name;
        const char* key;
        Places places;
    } rows[] = {
        {"first and last paragraph, forms mixed", "sum,",
         {{1, at(Latin1, "est")}, {1, at(Latin1, "est", 10)}, {2, 0}}},
        {"an enclitic's form and the base form", "ros~a,",
         {{1, 0}, {1, at(Latin1, "rosaque")}, {1, at(Latin1, "rosa?")}, {2, at(Latin2, "rosa")}}},
        {"only the first paragraph", "am~icus,", {{1, at(Latin1, "amico")}}},
        {"only the last paragraph", "vide~o,", {{2, at(Latin2, "video")}}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(placesOf(row.key), row.places) << row.name;
    const PassageParagraph& first = map.paragraphs[0];
    EXPECT_EQ(LineAt(first, 2), "cum amico est. Xyzzy rosa?");
    EXPECT_EQ(LineAt(first, 1), "Rosa est pulchra, rosaque");
    EXPECT_EQ(LineAt(first, 3), "");
}

// Marks are expanded in the notes, the Latin keeps its bytes and line ends unchanged, and the "#"
// and "*" lines belong to neither.
TEST(VocabularyTest, ReadsTheParagraphsAsTheReaderShowsThem) {
    const StudyMap map = Map();
    ASSERT_EQ(map.paragraphs.size(), 2u);
    EXPECT_EQ(map.paragraphs[0].notes, "n\xF4ta prima\r\n");
    EXPECT_EQ(map.paragraphs[0].latin, Latin1);
    EXPECT_EQ(map.paragraphs[1].latin, Latin2);
}

// A line end inside a sentence becomes one blank, and so does a run of blanks. Where no end mark
// follows, the sentence runs to the end of the text, without its line end.
TEST(VocabularyTest, FindsTheSentenceOfAPlace) {
    struct Row {
        const char* name;
        std::string text;
        std::string word;
        std::string sentence;
    } rows[] = {
        {"the first sentence, across a line end", Latin1, "cum",
         "Rosa est pulchra, rosaque cum amico est."},
        {"a sentence after another, to its question mark", Latin1, "Xyzzy", "Xyzzy rosa?"},
        {"a text without an end mark", "Rosa  est\r\n", "est", "Rosa est"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(SentenceAt(row.text, row.text.find(row.word)),
                  row.sentence)
            << row.name;
}

// Only the analyses depend on the form file: the counts 3, 4 and 1 are the same as with it, and
// the forms stand unmarked, separated by semicolons.
TEST(VocabularyTest, WithoutTheFormFileListsTheFormsBare) {
    const StudyMap map = Map("");
    EXPECT_EQ(Describe(map, ParagraphVocabulary(map, 1)).front(),
              "ros~a, | rosa; rosaque | 3 | 4 | 1");
}

TEST(VocabularyTest, AFaultOfAFileIsNamed) {
    struct Row {
        const char* name;
        const char* file;
        std::string content;
        std::string message;
    } rows[] = {
        {"an index that ends after a key", "quahdwds.dat", "sum,\r\n",
         "quahdwds.dat: the file ends after line 1, a headword key without its list of forms"},
        {"a broken line of a wanted block", "quaforms.dat", "@sum,\r\nest\r\n",
         "quaforms.dat: line 2 is not a form followed by the words of its analysis"},
    };
    for (const Row& row : rows) {
        // A new folder for each row keeps the broken file of one row out of the next.
        MemoryFolder folder;
        folder.Put("quarvel.txt", Text);
        folder.Put("quahdwds.dat", Index);
        folder.Put("qualex.txt", Lexicon);
        // Counts on the later Put taking the place of the good index stored above.
        folder.Put(row.file, row.content);
        try {
            BuildStudyMap(folder);
            // Without this line a build that threw nothing would pass unnoticed.
            ADD_FAILURE() << row.name << ": no error";
        } catch (const DataFileError& e) {
            EXPECT_EQ(std::string(e.what()), row.message) << row.name;
        }
    }
}

// A field with none of these characters is written as it is, commas included. Otherwise it is put
// in double quotes and each quote inside is doubled, so say "ave" becomes "say ""ave""".
TEST(VocabularyListTest, QuotesAFieldThatHoldsATabALineEndOrAQuote) {
    struct Row {
        const char* name;
        std::string text;
        std::string field;
    } rows[] = {
        {"plain", "am\xEEicus, \xEE, m.", "am\xEEicus, \xEE, m."},
        {"a tab", "a\tb", "\"a\tb\""},
        {"a line end", "a\r\nb", "\"a\r\nb\""},
        {"a bare line feed", "a\nb", "\"a\nb\""},
        {"a double quote", "say \"ave\"", "\"say \"\"ave\"\"\""},
        {"empty", "", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ListField(row.text), row.field) << row.name;
}

TEST(VocabularyListTest, WritesAHeaderAndARowPerHeadwordInTheOrderShown) {
    const StudyMap map = Map();
    std::vector<VocabularyRow> rows = ParagraphVocabulary(map, 2);
    SortVocabulary(map, rows, VocabularyOrder::Alphabet);
    // Paragraph 2 has five headwords. The alphabet puts both cum and ros~a first, so the cut drops
    // sum and vide~o and shows that only the rows handed over are written.
    rows.resize(3);
    // The rows come from paragraph 2, yet the sentence and the number are those of paragraph 1,
    // where each of these words first occurs. The headword column drops the comma that ends the
    // key.
    EXPECT_EQ(VocabularyList(map, rows, 1),
              "Headword\tEntry\tForms here\tSentence of the first occurrence\tParagraph\r\n"
              "cum (1)\tcum (1), prep. with abl.: with\tcum (one of 2 headwords)\t"
              "Rosa est pulchra, rosaque cum amico est.\t1\r\n"
              "cum (2)\tcum (2), conj.: when\tcum (one of 2 headwords)\t"
              "Rosa est pulchra, rosaque cum amico est.\t1\r\n"
              "ros\xE2\tros\xE2, ros\xE2" "e, f.: rose\trosa / ros\xE2 (nom. sg.; abl. sg.)\t"
              "Rosa est pulchra, rosaque cum amico est.\t1\r\n");
    // With no rows the header is still written, here in Latin for language 0.
    EXPECT_EQ(VocabularyList(map, {}, 0),
              "Lemma\tSignificatio\tFormae hic\tSententia loci primi\tCapitulum\r\n");
}

} // namespace
} // namespace quarvel
