// SPDX-License-Identifier: GPL-3.0-or-later
#include "LexiconLookup.h"
#include "MemoryFolder.h"
#include "DataFileError.h"

#include <gtest/gtest.h>

namespace quarvel {
namespace {

class FakeLexBox : public DefinitionBox {
public:
    void SetText(const std::string& t) override {
        text = t;
        ++writes;
    }
    std::string text = " ";
    int writes = 0;
};

class LexiconLookupTest : public ::testing::Test {
protected:
    // Looks word up in the given index and lexicon and returns what the definition box shows.
    std::string Look(const std::string& word, const std::string& index,
                     const std::string& lexicon) {
        folder.Put("quahdwds.dat", index);
        folder.Put("qualex.txt", lexicon);
        lookup.Word = word;
        lookup.LookUpWord();
        return box.text;
    }

    MemoryFolder folder;
    FakeLexBox box;
    LexiconLookup lookup{folder, box};
};

const std::string Index = "am~o,\r\n/amo/amas/amat/\r\n"
                          "am~or,\r\n/amor/amoris/\r\n"
                          "s~ol,\r\n/sol/solis/\r\n"
                          "s~olus,\r\n/solus/sola/solum/solis/\r\n";
const std::string Lexicon = "am~o, am~are: love\r\n"
                            "am~or, am~oris, m.: love\r\n"
                            "s~ol, s~olis, m.: sun\r\n"
                            "s~olus, -a, -um: alone\r\n";

struct Row {
    const char* name;
    std::string word;
    std::string index;
    std::string lexicon;
    std::string shown;
};

TEST_F(LexiconLookupTest, ShowsTheEntryOfEveryMatchingHeadword) {
    const Row rows[] = {
        {"one headword", "amat", Index, Lexicon, "am\xF4, am\xE2re: love\r\n"},
        {"two headwords in index order", "solis", Index, Lexicon,
         "s\xF4l, s\xF4lis, m.: sun\r\ns\xF4lus, -a, -um: alone\r\n"},
        {"nothing found", "rex", Index, Lexicon, ""},
        {"start of a form only", "am", Index, Lexicon, ""},
        {"end of a form only", "oris", Index, Lexicon, ""},
        {"repeated pair shows twice", "sol", "s~ol,\r\n/sol/\r\ns~ol,\r\n/sol/\r\n", Lexicon,
         "s\xF4l, s\xF4lis, m.: sun\r\ns\xF4l, s\xF4lis, m.: sun\r\n"},
        {"form listed twice shows once", "sol", "s~ol,\r\n/sol/sol/\r\n", Lexicon,
         "s\xF4l, s\xF4lis, m.: sun\r\n"},
        {"first form without its outer slash", "sol", "s~ol,\r\nsol/solis/\r\n", Lexicon, ""},
        {"last form without its outer slash", "solis", "s~ol,\r\n/sol/solis\r\n", Lexicon, ""},
        {"short key reaches the first line it begins", "sol", "s~ol\r\n/sol/\r\n",
         "s~olus, -a, -um: alone\r\ns~ol, s~olis, m.: sun\r\n", "s\xF4lus, -a, -um: alone\r\n"},
        {"key without the marks of its line", "sol", "sol,\r\n/sol/\r\n", Lexicon, ""},
        {"empty key matches the first line", "sol", "\r\n/sol/\r\n", Lexicon,
         "am\xF4, am\xE2re: love\r\n"},
        {"key that begins no line adds nothing", "sol", "sal,\r\n/sol/\r\ns~ol,\r\n/sol/\r\n",
         Lexicon, "s\xF4l, s\xF4lis, m.: sun\r\n"},
        {"line shorter than the key", "sol", "s~ol, s~olis, m.: sun, star\r\n/sol/\r\n", Lexicon,
         ""},
        {"case matters", "sol", "s~ol,\r\n/Sol/\r\n", Lexicon, ""},
        {"empty index", "sol", "", Lexicon, ""},
        {"empty lexicon", "sol", Index, "", ""},
        {"LF and CR line ends", "amas", "am~o,\n/amo/amas/\rs~ol,\n/sol/", "am~o, am~are\rx\n",
         "am\xF4, am\xE2re\r\n"},
        {"index ends at byte 26", "sol", "am~o,\r\n/amo/\r\n\x1As~ol,\r\n/sol/\r\n", Lexicon, ""},
        {"last line without an end", "sol", "s~ol,\r\n/sol/", "s~ol, s~olis",
         "s\xF4l, s\xF4lis\r\n"},
    };
    for (const Row& row : rows) {
        std::string shown = Look(row.word, row.index, row.lexicon);
        EXPECT_EQ(shown, row.shown) << row.name;
        EXPECT_EQ(lookup.Word, "/" + row.word + "/") << row.name;
    }
}

TEST_F(LexiconLookupTest, ReadsBothFilesAfreshOnEveryLookup) {
    Look("solis", Index, Lexicon);
    EXPECT_EQ(folder.OpenCount("quahdwds.dat"), 1);
    EXPECT_EQ(folder.OpenCount("qualex.txt"), 2);
    folder.Put("qualex.txt", "s~ol, changed\r\n");
    lookup.Word = "sol";
    lookup.LookUpWord();
    EXPECT_EQ(box.text, "s\xF4l, changed\r\n");
    EXPECT_EQ(folder.OpenCount("quahdwds.dat"), 2);
}

TEST_F(LexiconLookupTest, AnIndexEndingAfterAKeyLineIsAnError) {
    folder.Put("quahdwds.dat", "s~ol,\r\n/sol/\r\nam~o,\r\n");
    folder.Put("qualex.txt", Lexicon);
    lookup.Word = "sol";
    try {
        lookup.LookUpWord();
        FAIL() << "no error";
    } catch (const DataFileError& e) {
        EXPECT_STREQ(e.what(), "quahdwds.dat: the file ends after line 3, a headword key "
                               "without its list of forms");
    }
    EXPECT_EQ(box.text, "s\xF4l, s\xF4lis, m.: sun\r\n") << "entries found so far stay";
}

TEST_F(LexiconLookupTest, AMissingFileIsAnErrorAfterTheBoxIsEmptied) {
    folder.Put("quahdwds.dat", Index);
    lookup.Word = "sol";
    EXPECT_THROW(lookup.LookUpWord(), DataFileError);
    EXPECT_EQ(box.text, "");
    folder.Remove("quahdwds.dat");
    box.text = "old";
    EXPECT_THROW(lookup.LookUpWord(), DataFileError);
    EXPECT_EQ(box.text, "");
}

// The box is emptied, then given all the entries at once, built from the files' own bytes: a
// byte 160 (a fixed blank in code page 1252) of every entry stays as it is, and many matching
// pairs cost one write, not one read-back and write each.
TEST_F(LexiconLookupTest, BuildsTheEntriesItselfAndSetsTheBoxOnce) {
    std::string index, expected;
    for (int n = 0; n < 3; ++n) {
        index += "v" + std::to_string(n) + ",\r\n/vox/\r\n";
        expected += "v" + std::to_string(n) + ", voc~is\xA0f.:\xA0voice\r\n";
    }
    std::string lexicon;
    for (int n = 0; n < 3; ++n)
        lexicon += "v" + std::to_string(n) + ", voc~is\xA0f.:\xA0voice\r\n";
    for (std::size_t at; (at = expected.find("~i")) != std::string::npos;)
        expected.replace(at, 2, "\xEE");
    box.writes = 0;
    EXPECT_EQ(Look("vox", index, lexicon), expected);
    EXPECT_EQ(box.writes, 2) << "emptied once, then set once";

    std::string many;
    for (int n = 0; n < 10000; ++n)
        many += "v1,\r\n/vox/\r\n";
    box.writes = 0;
    const std::string shown = Look("vox", many, lexicon);
    EXPECT_EQ(shown.size(), 10000 * (expected.size() / 3));
    EXPECT_EQ(box.writes, 2);
}

TEST_F(LexiconLookupTest, ALookupThatFindsNothingOnlyEmptiesTheBox) {
    box.writes = 0;
    EXPECT_EQ(Look("rex", Index, Lexicon), "");
    EXPECT_EQ(box.writes, 1);
}

TEST_F(LexiconLookupTest, KeepsTheKeysOfTheEntriesOnShow) {
    struct KeysRow {
        const char* name;
        std::string word;
        std::string lexicon;
        std::vector<std::string> keys;
    } rows[] = {
        {"one headword", "amat", Lexicon, {"am~o,"}},
        {"two headwords in the box's order", "solis", Lexicon, {"s~ol,", "s~olus,"}},
        {"nothing found", "rex", Lexicon, {}},
        {"a headword without a lexicon line shows no entry", "solis", "s~olus, -a, -um: alone\r\n",
         {"s~olus,"}},
    };
    for (const KeysRow& row : rows) {
        Look(row.word, Index, row.lexicon);
        EXPECT_EQ(lookup.Keys, row.keys) << row.name;
    }
}

} // namespace
} // namespace quarvel
