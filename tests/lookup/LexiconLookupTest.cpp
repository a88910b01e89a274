// SPDX-License-Identifier: GPL-3.0-or-later
#include "LexiconLookup.h"
#include "Limits.h"
#include "MemoryFolder.h"
#include "DataFileError.h"
#include "FormFile.h"

#include <gtest/gtest.h>

namespace quarvel {
namespace {

// Records what the lookup shows: the entries' text as a whole, and the last page.
class FakeLexBox : public DefinitionBox {
public:
    // Only the entries go into text; a note such as "nihil inventum" has to be read from the page.
    void Show(const DefinitionPage& shown) override {
        page = shown;
        text = shown.EntryText();
        ++writes;
    }
    // Starts as a blank, so that a box never written to can be told from one that was emptied.
    std::string text = " ";
    DefinitionPage page;
    // Counts every call, the one that empties the box included. Tests that check it set it back to
    // 0 first.
    int writes = 0;
};

// Gives each test a fresh folder, box, flags and lookup, so open counts and the language never
// carry over from another test.
class LexiconLookupTest : public ::testing::Test {
protected:
    // Looks word up in the given index and lexicon and returns what the definition box shows.
    std::string Look(const std::string& word, const std::string& index,
                     const std::string& lexicon) {
        // Both files are replaced on every call, while a form file put by the test stays in place.
        // Faults of the lookup pass through to the caller.
        folder.Put("quahdwds.dat", index);
        folder.Put("qualex.txt", lexicon);
        // The bare word has to be set each time, because a lookup leaves Word with slashes around
        // it.
        lookup.Word = word;
        lookup.LookUpWord();
        return box.text;
    }

    MemoryFolder folder;
    FakeLexBox box;
    SharedFlags flags;
    // Declared after the three objects it is built from, since members are initialised in the
    // order of their declaration. The lookup sees later changes to the folder and the flags.
    LexiconLookup lookup{folder, box, flags};
};

// Pairs of lines: a headword key, then its forms between slashes. "solis" stands in two lists, so
// one word can lead to two entries.
const std::string Index = "am~o,\r\n/amo/amas/amat/\r\n"
                          "am~or,\r\n/amor/amoris/\r\n"
                          "s~ol,\r\n/sol/solis/\r\n"
                          "s~olus,\r\n/solus/sola/solum/solis/\r\n";
// A key finds its line by being the start of it. The comma in "s~ol," is what keeps that key from
// reaching the line of s~olus.
const std::string Lexicon = "am~o, am~are: love\r\n"
                            "am~or, am~oris, m.: love\r\n"
                            "s~ol, s~olis, m.: sun\r\n"
                            "s~olus, -a, -um: alone\r\n";

struct Row {
    const char* name;
    std::string word;
    std::string index;
    std::string lexicon;
    // The entry text as the box gets it, with "~o" turned into the single byte F4 of the code page
    // and CR LF after each entry.
    std::string shown;
};

// A pair matches when its list contains the word with a slash on both sides, so "am" does not
// match "/amo/amas/amat/". It then adds the first lexicon line that begins with its key, at most
// once, however often the form is listed. An empty key begins every line and so takes the first; a
// key that begins no line adds nothing. Entries follow the order of the index and not that of the
// lexicon.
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
        {"the word's end in another form first", "ax", "a,\r\n/max/ax/\r\n", "a, x\r\n", "a, x\r\n"},
        {"the word's end only in another form", "ax", "a,\r\n/max/\r\n", "a, x\r\n", ""},
        {"the word at the start of the list", "xa", "a,\r\n/xa/max/\r\n", "a, x\r\n", "a, x\r\n"},
        {"empty index", "sol", "", Lexicon, ""},
        {"empty lexicon", "sol", Index, "", ""},
        {"LF and CR line ends", "amas", "am~o,\n/amo/amas/\rs~ol,\n/sol/", "am~o, am~are\rx\n",
         "am\xF4, am\xE2re\r\n"},
        {"index ends at byte 26", "sol", "am~o,\r\n/amo/\r\n\x1As~ol,\r\n/sol/\r\n", Lexicon, ""},
        {"last line without an end", "sol", "s~ol,\r\n/sol/", "s~ol, s~olis",
         "s\xF4l, s\xF4lis\r\n"},
    };
    for (const Row& row : rows) {
        // All rows share one lookup and one box, so a row that expects nothing also shows that the
        // entries of the row before are gone.
        std::string shown = Look(row.word, row.index, row.lexicon);
        EXPECT_EQ(shown, row.shown) << row.name;
        // The lookup writes its search form back: "amat" becomes "/amat/".
        EXPECT_EQ(lookup.Word, "/" + row.word + "/") << row.name;
    }
}

TEST_F(LexiconLookupTest, ReadsBothFilesAfreshOnEveryLookup) {
    Look("solis", Index, Lexicon);
    EXPECT_EQ(folder.OpenCount("quahdwds.dat"), 1);
    EXPECT_EQ(folder.OpenCount("qualex.txt"), 1) << "one pass for both entries";
    // Only the lexicon changes, and Word is set directly, because Look would put both files again.
    // The new text can appear only if the file is read anew.
    folder.Put("qualex.txt", "s~ol, changed\r\n");
    lookup.Word = "sol";
    lookup.LookUpWord();
    EXPECT_EQ(box.text, "s\xF4l, changed\r\n");
    // The count runs on over both lookups, one opening for each.
    EXPECT_EQ(folder.OpenCount("quahdwds.dat"), 2);
}

TEST_F(LexiconLookupTest, AnIndexEndingAfterAKeyLineIsAnError) {
    // The matching pair stands before the broken one, so the lookup has an entry to show as well
    // as a fault to report.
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
    // The box is filled before the error leaves the lookup; a caller that catches it still has
    // these entries on show.
    EXPECT_EQ(box.text, "s\xF4l, s\xF4lis, m.: sun\r\n") << "entries found so far stay";
}

TEST_F(LexiconLookupTest, AMissingFileIsAnErrorAfterTheBoxIsEmptied) {
    folder.Put("quahdwds.dat", Index);
    lookup.Word = "sol";
    // Here the index is present and the lexicon is missing; below, the index is missing too.
    EXPECT_THROW(lookup.LookUpWord(), DataFileError);
    EXPECT_EQ(box.text, "");
    folder.Remove("quahdwds.dat");
    // The box is already empty from the first failure. Old text is put in so that the next check
    // proves a second emptying.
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
        // The literal is split after \xA0 because a hex escape takes in every hex digit that
        // follows, and the "f" of "f." is one.
        expected += "v" + std::to_string(n) + ", voc~is\xA0" "f.:\xA0voice\r\n";
    }
    std::string lexicon;
    for (int n = 0; n < 3; ++n)
        lexicon += "v" + std::to_string(n) + ", voc~is\xA0" "f.:\xA0voice\r\n";
    // Turns the expected text into what the box shows, "voc~is" into "voc\xEEs". The loop ends
    // because the byte put in never forms a new "~i".
    for (std::size_t at; (at = expected.find("~i")) != std::string::npos;)
        expected.replace(at, 2, "\xEE");
    box.writes = 0;
    EXPECT_EQ(Look("vox", index, lexicon), expected);
    EXPECT_EQ(box.writes, 2) << "emptied once, then set once";

    // Ten thousand pairs share the key "v1,", so each of them would show the same line.
    std::string many;
    for (int n = 0; n < 10000; ++n)
        many += "v1,\r\n/vox/\r\n";
    box.writes = 0;
    const std::string shown = Look("vox", many, lexicon);
    // The three expected entries are equally long, so a third of their size is one entry. With the
    // limit at 300 entries, 10000 - 300 = 9700 are left for the note.
    EXPECT_EQ(shown.size(), MostEntries * (expected.size() / 3));
    EXPECT_EQ(box.page.note, "9700 alia vocabula non ostensa");
    EXPECT_EQ(box.writes, 2);
}

TEST_F(LexiconLookupTest, ALookupThatFindsNothingSaysSoInTheInterfaceLanguage) {
    box.writes = 0;
    EXPECT_EQ(Look("rex", Index, Lexicon), "");
    EXPECT_EQ(box.page.note, "nihil inventum");
    EXPECT_EQ(box.writes, 2) << "emptied, then the note";
    // With the language unchanged, the call must leave the same note on show.
    lookup.LanguageChanged();
    EXPECT_EQ(box.page.note, "nihil inventum");
    flags.Language = 1;
    // The note is put into the new language from the outcome of the last lookup, without a new
    // one.
    lookup.LanguageChanged();
    EXPECT_EQ(box.page.note, "no entry found");
    EXPECT_TRUE(box.page.entries.empty());
    Look("amat", Index, Lexicon);
    EXPECT_EQ(box.page.note, "") << "a lookup that finds an entry has no note";
}

// Entries past the limits are counted in one line after the last shown, in the interface language.
TEST_F(LexiconLookupTest, ShowsAtMostTheLimitsAndCountsTheRest) {
    const std::string longTail(1000, 'x');
    struct Row {
        const char* name;
        std::size_t pairs;
        std::size_t lineBytes; // with CR LF
        // For the last row the note of 196 left out means 300 - 196 = 104 lines shown. Its 300
        // pairs do not exceed the limit on entries, so only the bytes decide.
        std::size_t shown;
        const char* latin;
        const char* english;
    } rows[] = {
        {"as many entries as the limit", MostEntries, 12, MostEntries, "", ""},
        {"one entry more", MostEntries + 1, 12, MostEntries, "1 aliud vocabulum non ostensum",
         "1 more entry not shown"},
        {"many more", 1000, 12, MostEntries, "700 alia vocabula non ostensa",
         "700 more entries not shown"},
        {"the bytes of the lines", 300, 10002, MostEntryBytes / 10002,
         "196 alia vocabula non ostensa", "196 more entries not shown"},
    };
    for (const Row& row : rows) {
        std::string index, lexicon;
        for (std::size_t n = 0; n < row.pairs; ++n) {
            const std::string key = "k" + std::to_string(n) + ",";
            index += key + "\r\n/vox/\r\n";
            std::string line = key + " entry";
            // Keys differ in length, so the line is padded or cut to one size. For 12 bytes "k0,
            // entry" gains an "e" and "k300, entry" loses its "y"; the key itself stays whole.
            line.resize(row.lineBytes - 2, 'e');
            lexicon += line + "\r\n";
        }
        // The row before left the language at English, and the first note checked is the Latin
        // one.
        flags.Language = 0;
        Look("vox", index, lexicon);
        EXPECT_EQ(box.page.entries.size(), row.shown) << row.name;
        EXPECT_EQ(box.page.note, row.latin) << row.name;
        EXPECT_EQ(lookup.ShownKeys().size(), row.shown) << row.name;
        // Keys count from 0, so with 300 entries on show the last key is "k299,". Pairs left out
        // of the box must be left out of the keys as well.
        EXPECT_EQ(lookup.ShownKeys().back(), "k" + std::to_string(row.shown - 1) + ",") << row.name;
        flags.Language = 1;
        // The count of entries left out has to survive the lookup, since the note is rewritten
        // here without reading any file.
        lookup.LanguageChanged();
        EXPECT_EQ(box.page.note, row.english) << row.name;
    }
}

// The analyses shown beside the entries count toward the box's bytes: entries whose analyses
// would take the box past MostEntryBytes are left out and counted; the first entry is shown.
TEST_F(LexiconLookupTest, TheAnalysesCountTowardTheLimit) {
    struct Row {
        const char* name;
        std::size_t pairs;
        std::size_t analyses; // of the word under each headword
        std::size_t shown;
    } rows[] = {
        {"few analyses", 200, 3, 200},
        // The analyses take 12 bytes each in Latin ("nom. sing.; "): 2,000 of them 24 KB, so
        // that 43 entries fit.
        {"many analyses", 200, 2000, 43},
        {"one headword with the most its block holds", 1, MostBlockLines, 1},
    };
    for (const Row& row : rows) {
        std::string index, lexicon, forms;
        for (std::size_t n = 0; n < row.pairs; ++n) {
            const std::string key = "k" + std::to_string(n) + ",";
            index += key + "\r\n/vox/\r\n";
            lexicon += key + " entry\r\n";
            // Each headword gets its own block, in which the same analysis of "vox" is repeated;
            // the repeats are all shown and all add to the size.
            forms += "@" + key + "\r\n";
            for (std::size_t i = 0; i < row.analyses; ++i)
                forms += "vox nom sg\r\n";
        }
        // Put before Look, which replaces only the index and the lexicon. It also takes the place
        // of the form file of the row before.
        folder.Put(FormFile, forms);
        flags.Language = 0;
        Look("vox", index, lexicon);
        ASSERT_EQ(box.page.entries.size(), row.shown) << row.name;
        // Adds up the page as shown, with 4 bytes more for each entry, to check the limit apart
        // from the expected number of entries.
        std::size_t bytes = 0;
        for (const Definition& d : box.page.entries)
            bytes += d.entry.size() + d.analyses.size() + 4;
        EXPECT_TRUE(row.shown == 1 || bytes <= MostEntryBytes) << row.name << ": " << bytes;
        // For the second row 200 - 43 = 157 entries are left out and counted.
        EXPECT_EQ(box.page.note, row.shown == row.pairs
                                     ? std::string()
                                     : std::to_string(row.pairs - row.shown) +
                                           " alia vocabula non ostensa")
            << row.name;
        EXPECT_EQ(lookup.ShownKeys().size(), row.shown) << row.name;
    }
}

// Keys without a line and repeated keys count as the box shows them: a repeated key twice, a key
// without a line not at all.
TEST_F(LexiconLookupTest, CountsOnlyTheEntriesThatWouldShow) {
    std::string index, lexicon;
    for (std::size_t n = 0; n < MostEntries; ++n)
        index += "k" + std::to_string(n) + ",\r\n/vox/\r\n";
    // The limit is already reached when these three pairs come. "none," has no line in the lexicon
    // and is not counted; the repeated k0 and k1 are, which gives the 2 of the note.
    index += "none,\r\n/vox/\r\nk0,\r\n/vox/\r\nk1,\r\n/vox/\r\n";
    for (std::size_t n = 0; n < MostEntries; ++n)
        lexicon += "k" + std::to_string(n) + ", e\r\n";
    Look("vox", index, lexicon);
    EXPECT_EQ(box.page.entries.size(), MostEntries);
    EXPECT_EQ(box.page.note, "2 alia vocabula non ostensa");
}

// A folder whose lexicon fails to read after its first bytes, handed out a few at a time.
class FailingLexicon : public Folder {
public:
    // Keeps a reference to the inner folder, which must outlive this one. goodBytes is how much of
    // the lexicon can be read before the failure.
    FailingLexicon(MemoryFolder& inner, std::size_t goodBytes) : inner_(inner), good_(goodBytes) {}
    std::unique_ptr<ByteSource> Open(const std::string& name) override {
        // Opening goes through the inner folder for every name, and files other than the lexicon
        // come back unchanged, so the index reads without fault.
        auto source = inner_.Open(name);
        if (name != LexiconLookup::LexiconFile)
            return source;
        // The wrapper takes over the opened source. Every opening starts with the full number of
        // good bytes.
        return std::make_unique<Source>(std::move(source), good_);
    }

private:
    class Source : public ByteSource {
    public:
        Source(std::unique_ptr<ByteSource> inner, std::size_t good)
            : inner_(std::move(inner)), left_(good) {}
        std::size_t Read(char* buf, std::size_t size) override {
            // Throws on the read after the good bytes are used up, so all of them have been handed
            // out before the fault.
            if (left_ == 0)
                throw DataFileError(LexiconLookup::LexiconFile, "the disk failed");
            // Never asks for more than is left: with 3 bytes left and room for 10, at most 3 are
            // read. This also keeps the subtraction below from wrapping around.
            const std::size_t n = inner_->Read(buf, std::min(size, left_));
            left_ -= n;
            return n;
        }

    private:
        std::unique_ptr<ByteSource> inner_;
        std::size_t left_;
    };

    MemoryFolder& inner_;
    std::size_t good_;
};

// The lexicon is read once, and a fault on the way leaves the entries that the lines before it
// decide, in index order, as when each pair's line was sought in turn.
TEST_F(LexiconLookupTest, AFaultOfTheLexiconKeepsTheEntriesItLeavesDecided) {
    // The order b, a, c, b differs from that of the lexicon, and b comes twice, so the expected
    // text shows both the index order and the repeat.
    folder.Put("quahdwds.dat", "b,\r\n/w/\r\na,\r\n/w/\r\nc,\r\n/w/\r\nb,\r\n/w/\r\n");
    // Lines between, more than a reader holds at once, so that the fault comes after the lines
    // before it have been read.
    std::string between;
    while (between.size() < (4 << 20))
        between += "z, a line of no key\r\n";
    // Entries are shown up to the first pair whose line is still unknown. In the last row the line
    // of a has been read, but b stands before it in the index and is undecided, so nothing is
    // shown.
    struct Row {
        const char* name;
        std::string lexicon;
        bool fails;
        std::string shown;
    } rows[] = {
        {"every key's line before the fault", "a, 1\r\nb, 2\r\nc, 3\r\n" + between, false,
         "b, 2\r\na, 1\r\nc, 3\r\nb, 2\r\n"},
        {"the third key's line after it", "a, 1\r\nb, 2\r\n" + between + between + "c, 3\r\n", true,
         "b, 2\r\na, 1\r\n"},
        {"the first key's line after it", "a, 1\r\n" + between + between + "b, 2\r\n", true, ""},
    };
    for (const Row& row : rows) {
        folder.Put("qualex.txt", row.lexicon);
        // The first lexicon is between plus 18 bytes and ends before the allowance does, so no
        // fault is met. In the other rows the second copy of between carries the reading past it
        // before the missing line is reached.
        FailingLexicon failing(folder, between.size() + 100);
        // A lookup of its own over the failing folder; it writes to the fixture's box, where the
        // results are checked.
        LexiconLookup faulty(failing, box, flags);
        faulty.Word = "w";
        bool failed = false;
        try {
            faulty.LookUpWord();
        } catch (const DataFileError& e) {
            failed = true;
            EXPECT_STREQ(e.what(), "qualex.txt: the disk failed") << row.name;
        }
        EXPECT_EQ(failed, row.fails) << row.name;
        EXPECT_EQ(box.text, row.shown) << row.name;
        // Matters most in the last row, where the box has no entries and yet must not say that
        // nothing was found.
        EXPECT_EQ(box.page.note, "") << row.name << ": a fault is no miss";
    }
}

// "quam" stands under two headwords. "populusque" is listed here with its enclitic, while the form
// file has only "populus", so its analysis has to be worked out from the shorter form.
const std::string FormIndex = "annus,\r\n/annus/anni/anno/annum/annos/\r\n"
                              "qu~am,\r\n/quam/\r\n"
                              "qu~i,\r\n/qui/quae/quod/quam/\r\n"
                              "populus,\r\n/populus/populi/populusque/\r\n"
                              "r~es,\r\n/res/rei/\r\n";
const std::string FormLexicon = "annus, ann~i, m.: year\r\n"
                                "populus, -~i, m.: people\r\n"
                                "qu~am, adv.: how, than\r\n"
                                "qu~i, quae, quod: who, which\r\n"
                                "r~es, re~i, f.: thing\r\n";
// Forms carry their marks here, yet "annos" must find "ann~os". "rei" is left out on purpose of
// the r~es block, though the index lists it, to give an entry without analysis.
const std::string Forms = "@annus,\r\n"
                          "annus nom sg\r\nann~i gen sg\r\nann~os acc pl\r\n"
                          "@qu~am,\r\n"
                          "quam adv\r\n"
                          "@qu~i,\r\n"
                          "qu~i nom sg m\r\nquam acc sg f\r\n"
                          "@populus,\r\n"
                          "populus nom sg\r\npopule voc sg\r\n"
                          "@r~es,\r\n"
                          "r~es nom sg\r\nr~es nom pl\r\nr~es acc pl\r\nr~es voc pl\r\n";

TEST_F(LexiconLookupTest, ShowsWhatTheWordIsUnderEachHeadword) {
    struct Row {
        const char* name;
        const char* word;
        // Each definition is the entry's text and then its analyses, joined by "; " when there are
        // several. Only the analyses change with the language, so the English column holds nothing
        // else.
        std::vector<Definition> latin;
        std::vector<std::string> english;
    } rows[] = {
        {"one analysis", "annos", {{"annus, ann\xEE, m.: year", "acc. plur."}}, {"acc. pl."}},
        {"two headwords",
         "quam",
         {{"qu\xE2m, adv.: how, than", "adv."}, {"qu\xEE, quae, quod: who, which", "acc. sing. fem."}},
         {"adv.", "acc. sg. f."}},
        {"several analyses in the file's order",
         "res",
         {{"r\xEAs, re\xEE, f.: thing", "nom. sing.; nom. plur.; acc. plur.; voc. plur."}},
         {"nom. sg.; nom. pl.; acc. pl.; voc. pl."}},
        {"a form with an enclitic",
         "populusque",
         {{"populus, -\xEE, m.: people", "nom. sing. + -que"}},
         {"nom. sg. + -que"}},
        {"a form the file does not list", "rei", {{"r\xEAs, re\xEE, f.: thing", ""}}, {""}},
    };
    folder.Put(FormFile, Forms);
    for (const Row& row : rows) {
        // Set back to Latin because the row before ended in English.
        flags.Language = 0;
        Look(row.word, FormIndex, FormLexicon);
        EXPECT_EQ(box.page.entries, row.latin) << row.name;
        // ShownWord gives the word as it was asked for, without the slashes that Word has after a
        // lookup.
        EXPECT_EQ(lookup.ShownWord(), row.word) << row.name;
        flags.Language = 1;
        // Must rebuild the analyses from what the lookup kept, for example "acc. plur." into "acc.
        // pl.".
        lookup.LanguageChanged();
        // Stops the test if the number of entries is wrong, since the loop below indexes the page
        // by the rows' count.
        ASSERT_EQ(box.page.entries.size(), row.english.size()) << row.name;
        for (std::size_t i = 0; i < row.english.size(); ++i) {
            EXPECT_EQ(box.page.entries[i].entry, row.latin[i].entry) << row.name;
            EXPECT_EQ(box.page.entries[i].analyses, row.english[i]) << row.name;
        }
    }
    EXPECT_EQ(folder.OpenCount(FormFile), static_cast<int>(std::size(rows)))
        << "the form file read once a lookup, never on a switch of language";
}

// Unlike a missing index or lexicon, a missing form file raises no error and leaves the analyses
// empty.
TEST_F(LexiconLookupTest, WithoutTheFormFileTheEntriesStandAlone) {
    Look("quam", FormIndex, FormLexicon);
    EXPECT_EQ(box.page.entries,
              (std::vector<Definition>{{"qu\xE2m, adv.: how, than", ""},
                                       {"qu\xEE, quae, quod: who, which", ""}}));
    EXPECT_EQ(box.text, "qu\xE2m, adv.: how, than\r\nqu\xEE, quae, quod: who, which\r\n");
}

TEST_F(LexiconLookupTest, ABrokenFormFileIsNamedWithItsLineAndTheEntriesStay) {
    folder.Put(FormFile, "@annus,\r\nannus nom sg\r\nann~os\r\n");
    try {
        Look("annos", FormIndex, FormLexicon);
        FAIL() << "no error";
    } catch (const DataFileError& e) {
        EXPECT_STREQ(e.what(),
                     "quaforms.dat: line 3 is not a form followed by the words of its analysis");
    }
    // The entry is shown with no analyses, so the box is filled although the form file fails.
    EXPECT_EQ(box.page.entries, (std::vector<Definition>{{"annus, ann\xEE, m.: year", ""}}));
}

// The keys of what is on show, for the window that opens a headword's paradigm.
TEST_F(LexiconLookupTest, KeepsTheKeysOfTheEntriesOnShow) {
    EXPECT_TRUE(lookup.ShownKeys().empty());
    // Adds a repeated pair and a pair whose key has no line. The repeat is kept and "none," is
    // dropped, so the keys match the entries of the box one for one.
    Look("quam", FormIndex + "qu~am,\r\n/quam/\r\nnone,\r\n/quam/\r\n", FormLexicon);
    EXPECT_EQ(lookup.ShownKeys(), (std::vector<std::string>{"qu~am,", "qu~i,", "qu~am,"}));
    EXPECT_EQ(lookup.ShownWord(), "quam");
    Look("rex", FormIndex, FormLexicon);
    // A lookup without a match clears the keys of the one before, but its own word is still
    // remembered.
    EXPECT_TRUE(lookup.ShownKeys().empty());
    EXPECT_EQ(lookup.ShownWord(), "rex");
}

TEST_F(LexiconLookupTest, ASwitchOfLanguageBeforeAnyLookupLeavesTheBoxAlone) {
    flags.Language = 1;
    lookup.LanguageChanged();
    // With no lookup made there is no page to put into the new language, so the box is not even
    // emptied and keeps its initial blank.
    EXPECT_EQ(box.writes, 0);
    EXPECT_EQ(box.text, " ");
}

} // namespace
} // namespace quarvel
