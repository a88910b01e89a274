// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFileError.h"
#include "MemoryFolder.h"
#include "PassageMap.h"
#include "VocabularyRows.h"
#include "VocabularyList.h"

#include <gtest/gtest.h>

namespace quarvel {
namespace {

// Two paragraphs: homographs (cum), an enclitic (rosaque), a word of no headword (Xyzzy), forms
// of one headword in both (rosa, est and sum), a headword of the first alone (amicus) and of the
// last alone (video).
const std::string Latin1 = "Rosa est pulchra, rosaque\r\ncum amico est. Xyzzy rosa?\r\n";
const std::string Latin2 = "Sum cum rosa; video.\r\n";
const std::string Text = "n~ota prima\r\n#\r\n" + Latin1 + "*\r\nnota\r\n#\r\n" + Latin2 + "*\r\n";
const std::string Index = "ros~a,\r\n/rosa/rosae/rosam/rosaque/\r\n"
                          "sum,\r\n/sum/es/est/sunt/\r\n"
                          "cum (1),\r\n/cum/\r\n"
                          "cum (2),\r\n/cum/\r\n"
                          "pulcher,\r\n/pulcher/pulchra/\r\n"
                          "am~icus,\r\n/amicus/amico/\r\n"
                          "vide~o,\r\n/video/vides/\r\n";
const std::string Forms = "@ros~a,\r\nrosa nom sg\r\nros~a abl sg\r\n"
                          "@sum,\r\nsum 1 sg pres act ind\r\nest 3 sg pres act ind\r\n"
                          "@am~icus,\r\nam~ic~o dat sg\r\nam~ic~o abl sg\r\n";
const std::string Lexicon = "ros~a, ros~ae, f.: rose\r\n"
                            "sum, esse, fu~i: be\r\n"
                            "cum (2), conj.: when\r\n"
                            "cum (1), prep. with abl.: with\r\n"
                            "pulcher, pulchra, pulchrum: beautiful\r\n"
                            "am~icus, ~i, m.: friend\r\n";

PassageMap Map(const std::string& forms = Forms) {
    MemoryFolder folder(7);
    folder.Put("quarvel.txt", Text);
    folder.Put("quahdwds.dat", Index);
    folder.Put("qualex.txt", Lexicon);
    if (!forms.empty())
        folder.Put("quaforms.dat", forms);
    return BuildPassageMap(folder);
}

// A row as a line: key | forms in English | here | in the text | first paragraph.
std::string Describe(const PassageMap& map, const VocabularyRow& row) {
    const MappedHeadword& h = map.headwords[row.headword];
    return h.key + " | " + FormsText(map, row, 1) + " | " + std::to_string(row.here) + " | " +
           std::to_string(h.count) + " | " + std::to_string(h.firstParagraph);
}

std::vector<std::string> Describe(const PassageMap& map, const std::vector<VocabularyRow>& rows) {
    std::vector<std::string> lines;
    for (const VocabularyRow& row : rows)
        lines.push_back(Describe(map, row));
    return lines;
}

TEST(VocabularyTest, ListsEachHeadwordOfTheParagraphOnce) {
    const PassageMap map = Map();
    struct Row {
        const char* name;
        int paragraph;
        std::vector<std::string> rows;
    } rows[] = {
        {"the first paragraph: enclitic, homographs, a word of no headword left out", 1,
         {"ros~a, | rosa (nom. sg.; abl. sg.); rosaque (nom. sg. + -que; abl. sg. + -que) | 3 | 4 | 1",
          "sum, | est (3rd sg. pres. act. ind.) | 2 | 3 | 1",
          "pulcher, | pulchra | 1 | 1 | 1",
          "cum (1), | cum (one of 2 headwords) | 1 | 2 | 1",
          "cum (2), | cum (one of 2 headwords) | 1 | 2 | 1",
          "am~icus, | amico (dat. sg.; abl. sg.) | 1 | 1 | 1"}},
        {"the last paragraph: counts over both, first paragraphs of each", 2,
         {"sum, | sum (1st sg. pres. act. ind.) | 1 | 3 | 1",
          "cum (1), | cum (one of 2 headwords) | 1 | 2 | 1",
          "cum (2), | cum (one of 2 headwords) | 1 | 2 | 1",
          "ros~a, | rosa (nom. sg.; abl. sg.) | 1 | 4 | 1", "vide~o, | video | 1 | 1 | 2"}},
        {"a paragraph the text does not have", 3, {}},
        {"no paragraph", 0, {}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Describe(map, ParagraphVocabulary(map, row.paragraph)), row.rows) << row.name;
}

TEST(VocabularyTest, GivesEachHeadwordItsFirstLexiconLine) {
    const PassageMap map = Map();
    struct Row {
        const char* name;
        const char* key;
        const char* entry;
    } rows[] = {
        {"marks expanded", "am~icus,", "am\xEE" "cus, \xEE, m.: friend"},
        {"a homograph's own line, not the other's that comes first", "cum (1),",
         "cum (1), prep. with abl.: with"},
        {"a key without a lexicon line", "vide~o,", ""},
    };
    for (const Row& row : rows) {
        const MappedHeadword* headword = map.FindHeadword(row.key);
        ASSERT_NE(headword, nullptr) << row.name;
        EXPECT_EQ(headword->entry, row.entry) << row.name;
    }
    EXPECT_EQ(map.FindHeadword("pulchrum,"), nullptr);
    EXPECT_EQ(map.Find("xyzzy")->headwords.size(), 0u);
}

TEST(VocabularyTest, SortsByFirstAppearanceAlphabetAndFrequency) {
    const PassageMap map = Map();
    auto keys = [&map](VocabularyOrder order) {
        std::vector<VocabularyRow> rows = ParagraphVocabulary(map, 1);
        SortVocabulary(map, rows, VocabularyOrder::Frequency);
        SortVocabulary(map, rows, order);
        std::vector<std::string> keys;
        for (const VocabularyRow& row : rows)
            keys.push_back(map.headwords[row.headword].key);
        return keys;
    };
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

TEST(VocabularyTest, ListsEveryPlaceOfAHeadwordInTheOrderOfTheText) {
    const PassageMap map = Map();
    const auto at = [](const std::string& text, const char* word, std::size_t from = 0) {
        return static_cast<std::uint32_t>(text.find(word, from));
    };
    struct Row {
        const char* name;
        const char* key;
        std::vector<WordPlace> places;
    } rows[] = {
        {"first and last paragraph, forms mixed", "sum,",
         {{1, at(Latin1, "est")}, {1, at(Latin1, "est", 10)}, {2, 0}}},
        {"an enclitic's form and the base form", "ros~a,",
         {{1, 0}, {1, at(Latin1, "rosaque")}, {1, at(Latin1, "rosa?")}, {2, at(Latin2, "rosa")}}},
        {"only the first paragraph", "am~icus,", {{1, at(Latin1, "amico")}}},
        {"only the last paragraph", "vide~o,", {{2, at(Latin2, "video")}}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(PlacesOf(map, map.headwordPlaces.at(row.key)), row.places) << row.name;
    const PassageParagraph& first = map.paragraphs[0];
    EXPECT_EQ(LineNumberAt(first, at(Latin1, "amico")), 2u);
    EXPECT_EQ(LineAt(first, at(Latin1, "amico")), "cum amico est. Xyzzy rosa?");
    EXPECT_EQ(LineAt(first, 0), "Rosa est pulchra, rosaque");
}

TEST(VocabularyTest, ReadsTheParagraphsAsTheReaderShowsThem) {
    const PassageMap map = Map();
    ASSERT_EQ(map.paragraphs.size(), 2u);
    EXPECT_EQ(map.paragraphs[0].notes, "n\xF4ta prima\r\n");
    EXPECT_EQ(map.paragraphs[0].latin, Latin1);
    EXPECT_EQ(map.paragraphs[1].latin, Latin2);
}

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
        EXPECT_EQ(SentenceAt(row.text, static_cast<std::uint32_t>(row.text.find(row.word))),
                  row.sentence)
            << row.name;
}

TEST(VocabularyTest, WithoutTheFormFileListsTheFormsBare) {
    const PassageMap map = Map("");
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
        MemoryFolder folder;
        folder.Put("quarvel.txt", Text);
        folder.Put("quahdwds.dat", Index);
        folder.Put("qualex.txt", Lexicon);
        folder.Put(row.file, row.content);
        try {
            BuildPassageMap(folder);
            ADD_FAILURE() << row.name << ": no error";
        } catch (const DataFileError& e) {
            EXPECT_EQ(std::string(e.what()), row.message) << row.name;
        }
    }
}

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
    const PassageMap map = Map();
    std::vector<VocabularyRow> rows = ParagraphVocabulary(map, 2);
    SortVocabulary(map, rows, VocabularyOrder::Alphabet);
    rows.resize(3);
    EXPECT_EQ(VocabularyList(map, rows, 1),
              "Headword\tEntry\tForms here\tSentence of the first occurrence\tParagraph\r\n"
              "cum (1)\tcum (1), prep. with abl.: with\tcum (one of 2 headwords)\t"
              "Rosa est pulchra, rosaque cum amico est.\t1\r\n"
              "cum (2)\tcum (2), conj.: when\tcum (one of 2 headwords)\t"
              "Rosa est pulchra, rosaque cum amico est.\t1\r\n"
              "ros\xE2\tros\xE2, ros\xE2" "e, f.: rose\trosa (nom. sg.; abl. sg.)\t"
              "Rosa est pulchra, rosaque cum amico est.\t1\r\n");
    EXPECT_EQ(VocabularyList(map, {}, 0),
              "Lemma\tSignificatio\tFormae hic\tSententia loci primi\tCapitulum\r\n");
}

} // namespace
} // namespace quarvel
