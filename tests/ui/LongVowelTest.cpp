// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReaderTest.h"

#include "LexBox.h"
#include "MarkedText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest/QTest>

namespace quarvel::test {
namespace {

// The fixture's reading with forms for its words: divisa and finitur have long vowels in every
// reading, Gallia differs between its readings, caput has none.
class LongVowelTest : public ReaderTest {
protected:
    // The three data files are written before the reader starts, and the wait at the end lets each
    // test begin with the text map already built. Without that wait a test could press the long
    // vowel key before there was a map to mark from.
    void SetUp() override {
        // A tilde stands before the vowel it makes long: "d~ivid~o" is shown in LexBox as
        // "dīvidō". The forms between slashes carry no tildes, as words are looked up by their
        // plain letters.
        data.Write("quahdwds.dat", "gallia\r\n/gallia/galliae/galliam/\r\n"
                                   "omnis\r\n/omnis/omne/omnem/\r\n"
                                   "d~ivid~o, -ere\r\n/divido/divisa/\r\n"
                                   "f~ini~o, -~ire\r\n/finio/finitur/\r\n"
                                   "pars, partis\r\n/pars/partes/\r\n");
        data.Write("qualex.txt", "gallia, -ae, f.: Gaul\r\nomnis, -e: all, every\r\n"
                                 "d~ivid~o, -ere: to divide\r\nf~ini~o, -~ire: to end\r\n"
                                 "pars, partis, f.: part\r\n");
        // A word is marked where its readings agree. "part~es" is long both as nominative and as
        // accusative, so the text shows "partēs"; "omnis" and "omn~is" differ, so "omnis" stays
        // bare, as Gallia does.
        data.Write("quaforms.dat", "@gallia\r\nGallia nom sg\r\nGalli~a abl sg\r\n"
                                   "@omnis\r\nomnis nom sg m\r\nomn~is acc pl m\r\n"
                                   "@d~ivid~o, -ere\r\nd~ivid~o 1 sg pres act ind\r\n"
                                   "d~iv~isa nom sg f perf pass part\r\n"
                                   "@f~ini~o, -~ire\r\nf~ini~o 1 sg pres act ind\r\n"
                                   "f~in~itur 3 sg pres pass ind\r\n"
                                   "@pars, partis\r\npars nom sg\r\npart~es nom pl\r\n"
                                   "part~es acc pl\r\n");
        StartReader();
        ContinueReading();
        WaitForTextMap();
    }

    QPlainTextEdit* Latin() { return Main().box(Box::Latin); }
    // The marker %1 stands twice, and one arg() call fills both places with the paragraph number.
    static QString Marked(int paragraph) {
        return QString::fromUtf8("Gallia est omnis d\u012Bv\u012Bsa in part\u0113s %1.\n"
                                 "Caput %1 f\u012Bn\u012Btur.\n")
            .arg(paragraph);
    }
    // The marked view adds three blanks and the five long vowels in brackets to the ordinary
    // title, so the title alone tells which view is on.
    static QString MarkedTitle(int paragraph) {
        return TitleFor(paragraph) + QString::fromUtf8("   [\u0101\u0113\u012B\u014D\u016B]");
    }
};

TEST_F(LongVowelTest, TheKeySwitchesBetweenTheFilesTextAndItsLongVowels) {
    EXPECT_EQ(Latin()->toPlainText(), LatinShown(1)) << "every run starts bare";
    // On, off and on again: the third press shows that going back to the file's text does not
    // spoil a later marking.
    for (bool marked : {true, false, true}) {
        Key(&Main(), Quarvel::LongVowelKey);
        EXPECT_EQ(Latin()->toPlainText(), marked ? Marked(1) : LatinShown(1));
        EXPECT_EQ(MainTitle(), marked ? MarkedTitle(1) : TitleFor(1));
        EXPECT_EQ(session->Marked().On(), marked);
    }
}

TEST_F(LongVowelTest, StepsJumpsTheNotesAndTheLanguageKeyKeepTheMarkedView) {
    Key(&Main(), Quarvel::LongVowelKey);
    // The rows run in order on one session and build on each other: paragraph 1 to 2, back to 1,
    // two acts that stay at 1, then a jump to 21. A new row must give the paragraph that the rows
    // before it lead to.
    struct Row {
        const char* name;
        std::function<void()> act;
        int paragraph;
    } rows[] = {
        {"a step forward", [this] { Click(Main().findChild<QPushButton*>("ForButton")); }, 2},
        {"a step back", [this] { Click(Main().findChild<QPushButton*>("RevButton")); }, 1},
        {"the language key", [this] { Key(&Main(), Qt::Key_F5); }, 1},
        {"the notes and back", [this] { Click(Main().noteButton()); Click(Main().noteButton()); },
         1},
        {"a jump", [this] { session->Reader().GoToParagraph("21"); }, 21},
    };
    // The long vowel key was pressed once, before the loop, so the marks have to survive each act
    // without another press.
    for (const Row& row : rows) {
        row.act();
        EXPECT_EQ(Latin()->toPlainText(), Marked(row.paragraph)) << row.name;
        EXPECT_EQ(MainTitle(), MarkedTitle(row.paragraph)) << row.name;
    }
    EXPECT_EQ(session->Flags().Language, 1) << "the language key did its own work";
}

TEST_F(LongVowelTest, AMarkedWordLooksUpAsItsPlainLetters) {
    Key(&Main(), Quarvel::LongVowelKey);
    // "d\u012Bv\u012Bsa" begins at 17.
    DoubleClick(&Main(), CharacterPoint(Latin(), 19));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("d\u012Bv\u012Bsa"))
        << "the clipboard holds what is shown";
    // The lookup takes the macrons off, lowers the case and sets slashes around the word, so
    // "dīvīsa" becomes "/divisa/" and matches a whole form in the index line "/divido/divisa/".
    EXPECT_EQ(session->Lookup().Word, "/divisa/");
    EXPECT_TRUE(Main().lexBox()->toPlainText().startsWith(QString::fromUtf8("d\u012Bvid\u014D")))
        << Main().lexBox()->toPlainText().toStdString();
}

// The long vowel key is not pressed here, so the macrons on show come from the circumflexes in the
// file and not from the text map.
TEST_F(LongVowelTest, ATeachersTextWithCircumflexesLooksUpItsWords) {
    const std::string rest = DataFolder::Paragraphs(21);
    // The first paragraph is replaced and the others are kept: the cut falls three characters
    // after the start of the first "*" line, just past its line end. In the literal, \xEE ends at
    // the "v" or "s" after it; a letter from a to f there would be read as part of the number.
    data.Write("quarvel.txt", "Nota.\r\n#\r\nGallia est omnis d\xEEv\xEEsa, R\xF4ma.\r\n*\r\n" +
                                  rest.substr(rest.find("*\r\n") + 3));
    // Paragraph 1 is already on show from the old file, so it has to be read again for the new
    // text to appear.
    session->Reader().GoToParagraph("1");
    EXPECT_EQ(Latin()->toPlainText(),
              QString::fromUtf8("Gallia est omnis d\u012Bv\u012Bsa, R\u014Dma.\n"))
        << "the file's circumflexes are shown as macrons";
    DoubleClick(&Main(), CharacterPoint(Latin(), 19));
    EXPECT_EQ(session->Lookup().Word, "/divisa/");
    EXPECT_EQ(Main().lexBox()->toPlainText().left(5), QString::fromUtf8("d\u012Bvid"));
}

TEST_F(LongVowelTest, AFileChangedUnderTheMapIsMarkedFromAFreshOne) {
    Key(&Main(), Quarvel::LongVowelKey);
    ASSERT_EQ(Latin()->toPlainText(), Marked(1));
    // Caput gets a form with a long vowel; the file's size changes, which its check sees.
    data.Write("quahdwds.dat", "caput, capitis\r\n/caput/\r\n");
    data.Write("qualex.txt", "caput, capitis, n.: head\r\n");
    data.Write("quaforms.dat", "@caput, capitis\r\nc~aput nom sg\r\n");
    // The step reads paragraph 2 after the files have changed, and the wait lets the new map
    // arrive before the text is compared. The new files know caput alone, so "divisa", "partes"
    // and "finitur" lose their marks.
    Click(Main().findChild<QPushButton*>("ForButton"));
    WaitForTextMap();
    EXPECT_EQ(Latin()->toPlainText(),
              QString::fromUtf8("Gallia est omnis divisa in partes 2.\nC\u0101put 2 finitur.\n"));
}

TEST_F(LongVowelTest, AFreshMapIsHandedOutUntilAFileChanges) {
    TextMapLoader& maps = session->TextMaps();
    const std::shared_ptr<const TextMap> first = maps.freshMap();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(maps.building());
    data.Write("qualex.txt", "gallia, -ae, f.: Gaul, the land\r\n");
    // Asking for the map is what notices the change: the call gives null instead of the outdated
    // map, and a new one is being built from then on.
    EXPECT_EQ(maps.freshMap(), nullptr) << "a changed lexicon";
    EXPECT_TRUE(maps.building());
    WaitForTextMap();
    const std::shared_ptr<const TextMap> second = maps.freshMap();
    ASSERT_NE(second, nullptr);
    // The first map is still held here, so its address cannot have been used again for the second,
    // and unequal pointers do mean two maps.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->Headwords().front().entry, "gallia, -ae, f.: Gaul, the land");
}

} // namespace
} // namespace quarvel::test
