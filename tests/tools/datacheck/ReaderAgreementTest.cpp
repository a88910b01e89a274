// SPDX-License-Identifier: GPL-3.0-or-later
// A data set the checker passes must read cleanly in the reader itself: these tests run the core's
// paragraph reader and lookup over the good data set and over the faults the checker reports.
#include "DataCheck.h"

#include "DataFileError.h"
#include "GoodData.h"
#include "LexiconLookup.h"
#include "ParagraphReader.h"
#include "WordCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarvel::datacheck {
namespace {

// Feeds one in-memory folder to both the checker and the reader's own classes, to show that the
// two judge the same data alike. The recording classes stand in for the windows: they keep the
// last text handed to them, so a test can split the Latin into words, look each one up and see
// which entry was shown. One test reads all 21 paragraphs of the good set; the other plants a key
// that the checker reports and shows what the reader makes of it.
class RecordingDisplay : public ReadingDisplay {
public:
    void SetBoxText(Box box, const std::string& text) override {
        (box == Box::Notes ? notes : latin) = text;
    }
    void ShowBox(Box) override {}
    void HideBox(Box) override {}
    void SetTitle(const std::string&) override {}

    std::string notes;
    std::string latin;
};

class RecordingBox : public DefinitionBox {
public:
    void Show(const DefinitionPage& page) override { text = page.EntryText(); }

    std::string text;
};

TEST(ReaderAgreement, ThePassedDataSetReadsAndLooksUpEveryWord) {
    testing::DataSet data;
    MemoryFolder folder = data.Folder();
    ASSERT_EQ(CheckDataFolder(folder).findings.All().size(), 0u);

    RecordingDisplay display;
    ParagraphReader reader(folder, display);
    reader.OpenText();
    RecordingBox box;
    LexiconLookup lookup(folder, box);
    // The loop never assigns para, yet it must end at 21: ReadText itself counts the paragraphs
    // through this argument.
    std::int16_t para = 0;
    for (int p = 1; p <= 21; ++p) {
        reader.ReadNotes(1);
        reader.ReadText(1, para);
        for (const std::string& word : LookupWords(display.latin)) {
            SCOPED_TRACE("paragraph " + std::to_string(p) + ", word " + word);
            lookup.Word = word;
            lookup.LookUpWord();
            EXPECT_FALSE(box.text.empty());
        }
    }
    EXPECT_EQ(para, 21);
    // The 21 rounds have used up the text, so asking for the notes of one more paragraph must
    // throw.
    EXPECT_THROW(reader.ReadNotes(1), DataFileError);
}

TEST(ReaderAgreement, AShorterKeyShowsTheLongerKeysEntry) {
    testing::DataSet data;
    data.index.insert(data.index.begin(), {"ar", "/ar/"});
    data.forms.insert(data.forms.begin(), {"@ar", "ar interj"});
    data.text[2] = "Ar arma virumque cano.";
    MemoryFolder folder = data.Folder();
    EXPECT_EQ(testing::ReportLines(CheckDataFolder(folder).findings),
              std::vector<std::string>{"quahdwds.dat:1: key \"ar\" reaches line 1 of qualex.txt, "
                                       "which begins with the longer key \"arma\" (line 3)"});

    RecordingBox box;
    LexiconLookup lookup(folder, box);
    lookup.Word = "ar";
    lookup.LookUpWord();
    // The hex escape ends before the r, which is no hex digit, so \xF4 is a single byte.
    EXPECT_EQ(box.text, "arma, -\xF4rum n. pl.: arms\r\n");
}

} // namespace
} // namespace quarvel::datacheck
