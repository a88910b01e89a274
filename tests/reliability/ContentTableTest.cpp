// SPDX-License-Identifier: GPL-3.0-or-later
// Bad contents of the five data files, held in memory: each row spoils one file of the good
// folder, runs the actions where that file is read, and states what must be on show afterwards
// and which error, if any, must end the run. No row may crash, hang or show anything else.

#include "GoodData.h"
#include "Script.h"

#include "Folder.h"
#include "MemoryFolder.h"

#include <gtest/gtest.h>

namespace quarvel::reliability {
namespace {

using testing::Paragraphs;
using namespace std::string_literals;

// Rows drive one parameterised test: a row's content replaces one file in a fresh folder built in
// memory, RunScript() carries out the row's actions on that folder, and the outcome's shown text
// and error are compared with the row's own. The string constants and ParagraphsWith() build
// contents and expected texts for the table, and Matches() decides whether an error fits. The
// constants stand before the table because objects at namespace scope are initialised in the order
// they are defined in a file, and the rows copy from them.
struct Row {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores, or the test library refuses the suite.
    const char* name;
    // Serves twice: as the name the content is stored under, and as the beginning that an error
    // message must have. A row therefore cannot expect an error about a file it does not spoil.
    const char* file;    // the file that holds the bad content
    // A std::string and not a plain pointer, because some rows hold NUL bytes. Their literals need
    // the s suffix; without it the conversion would stop at the first NUL and the rest of the file
    // would be lost.
    std::string content; // its content
    const char* actions; // what is done, as RunScript() takes it
    // Keeps the earlier result when a later action fails: in StopsInsideNotes the jump to 21 ends
    // in an error, so paragraph 1 from "start" is still expected here.
    std::string shown;   // what is on show after the last action that completed
    std::string error;   // the error's message, or its beginning when it ends in "..."; "" for none
};

// Paragraphs 1 to 21 whose notes lines are built by notes(n).
template <typename Notes> std::string ParagraphsWith(Notes notes) {
    std::string file;
    // notes(n) comes without its line end, which is added here. With one line of notes a paragraph
    // takes four lines; for n = 4 the star row gives "*star 4", "#", "textus 4" and "*", so a star
    // inside the notes must not be taken for the end of the paragraph.
    for (int n = 1; n <= 21; ++n)
        file += notes(n) + "\r\n#\r\ntextus " + std::to_string(n) + "\r\n*\r\n";
    return file;
}

// Standing alone, these bytes are expected on show unchanged. After a tilde, both the tilde and
// the byte vanish: " ~\x81x" is expected as " x".
const std::string Undefined = "\x81\x8D\x8F\x90\x9D"; // the five bytes code page 1252 leaves out
// Rows append the number of the last line read. Twenty paragraphs of four lines make 80, and two
// more lines of an unfinished paragraph give the 82 in the rows below; an empty file gives 0.
const std::string EndsBefore = "quarvel.txt: the file ends after line ";
// The closing dots here and in the next constant are not part of the message: they tell Matches()
// to compare the beginning alone.
const std::string BeforeParagraph = ", before the paragraph asked for...";
const std::string InsideNotes = ", inside the notes of a paragraph...";
const std::string IndexEnds = "quahdwds.dat: the file ends after line 3, a headword key without "
                              "its list of forms";

// Counting helps when adding rows: "start next*20" is paragraph 1 plus twenty steps, so 21, or 20
// where the file holds no more. Texts sought by Replace() include the "\r", so that "note 1" does
// not also fit "note 10". A hex escape swallows the hex digits after it, so split the literal if a
// letter from a to f or a digit must follow one; an "r" or "m", as in "\xF4r", ends it by itself.
const Row Rows[] = {
    // The paragraph file.
    {"Good21ForwardToTheEnd", "quarvel.txt", Paragraphs(21), "start next*20", Shows(21), ""},
    {"TwentyParagraphsStepStopsAt20", "quarvel.txt", Paragraphs(20), "start next*20", Shows(20),
     ""},
    {"TwentyParagraphsJumpTo21DoesNothing", "quarvel.txt", Paragraphs(20), "start jump:21",
     Shows(1), ""},
    {"TwentyParagraphsBackAndJumpWithin", "quarvel.txt", Paragraphs(20),
     "start next*19 back jump:20", Shows(20), ""},
    {"StopsInsideNotes", "quarvel.txt", Paragraphs(20) + "note 21\r\nmore\r\n", "start jump:21",
     Shows(1), EndsBefore + "82" + InsideNotes},
    {"StopsRightAfterEndOfNotes", "quarvel.txt", Paragraphs(20) + "note 21\r\n#\r\n",
     "start next*20", Shows(20), EndsBefore + "82, after the notes of a paragraph..."},
    {"LacksLastEndOfParagraph", "quarvel.txt", Replace(Paragraphs(21), "21\r\n*\r\n", "21\r\n"),
     "start next*20", Shows(21), ""},
    {"LacksLastEndOfParagraphJumpAndBack", "quarvel.txt",
     Replace(Paragraphs(21), "21\r\n*\r\n", "21\r\n"), "start jump:21 back next", Shows(21), ""},
    {"LacksLastEndAndLastLineEnd", "quarvel.txt", Replace(Paragraphs(21), "21\r\n*\r\n", "21"),
     "start jump:21", Shows(21), ""},
    {"NotesLinesBeginningWithStar", "quarvel.txt",
     ParagraphsWith([](int n) { return "*star " + std::to_string(n); }),
     "start next*5 back back jump:4", "4 | *star 4\r\n | textus 4\r\n", ""},
    {"NulBytes", "quarvel.txt", Replace(Paragraphs(21), "textus 1\r", "te\0x 1\r"s), "start",
     "1 | note 1\r\n | te\0x 1\r\n"s, ""},
    {"Utf8Text", "quarvel.txt",
     Replace(Replace(Paragraphs(21), "note 1\r", "caf\xC3\xA9 ~\xC3\xA9 r~oma\r"), "textus 1\r",
             "\xE2\x80\x94 Caesar\r"),
     "start", "1 | caf\xC3\xA9 \xA9 r\xF4ma\r\n | \xE2\x80\x94 Caesar\r\n", ""},
    {"CrOnlyLineEnds", "quarvel.txt", WithLineEnds(Paragraphs(21), "\r"), "start next*20 back",
     Shows(20), ""},
    {"LfOnlyLineEnds", "quarvel.txt", WithLineEnds(Paragraphs(21), "\n"), "start jump:21 back",
     Shows(20), ""},
    {"MixedLineEnds", "quarvel.txt",
     WithLineEnds(Paragraphs(7), "\n") +
         WithLineEnds(Paragraphs(14).substr(Paragraphs(7).size()), "\r") +
         Paragraphs(21).substr(Paragraphs(14).size()),
     "start next*20 jump:8 back", Shows(7), ""},
    {"Byte26InTheMiddle", "quarvel.txt", Paragraphs(10) + "\x1A" + Paragraphs(21), "start jump:10",
     Shows(10), ""},
    {"Byte26InTheMiddleEndsTheReading", "quarvel.txt", Paragraphs(10) + "\x1A" + Paragraphs(21),
     "start jump:10 next jump:11", Shows(10), ""},
    {"UndefinedCp1252Bytes", "quarvel.txt",
     Replace(Replace(Paragraphs(21), "note 1\r", Undefined + " ~\x81x\r"), "textus 1\r",
             Undefined + "\r"),
     "start", "1 | " + Undefined + " x\r\n | " + Undefined + "\r\n", ""},
    {"EmptyParagraphFile", "quarvel.txt", "", "start", "", EndsBefore + "0" + BeforeParagraph},

    // The headword index.
    {"GoodLookup", "quahdwds.dat", GoodIndex, "lookup:Amoris,", GoodEntry, ""},
    {"IndexStopsAfterKeyLine", "quahdwds.dat", "amor\r\n/amor/\r\nrosa\r\n", "lookup:amor", "",
     IndexEnds},
    {"IndexStopsAfterKeyLineWordNotListed", "quahdwds.dat", "amor\r\n/amor/\r\nrosa\r\n",
     "lookup:nihil", "", IndexEnds},
    {"IndexStopsAfterKeyLineEmptySelection", "quahdwds.dat", "amor\r\n/amor/\r\nrosa\r\n",
     "lookup:", "", ""},
    {"IndexNulBytes", "quahdwds.dat", "am\0or\r\n/amor/\r\namor\r\n/x\0/amor/\r\n"s, "lookup:amor",
     GoodEntry, ""},
    {"IndexCrOnlyLineEnds", "quahdwds.dat", "amor\r/amor/\r", "lookup:amor", GoodEntry, ""},
    {"IndexLfOnlyNoLastLineEnd", "quahdwds.dat", "x\n/x/\namor\n/amor/", "lookup:amor", GoodEntry,
     ""},
    {"IndexByte26AfterKeyLine", "quahdwds.dat", "rosa\r\n/rosa/\r\namor\r\n\x1A/amor/\r\n",
     "lookup:amor", "", IndexEnds},
    {"IndexUtf8AndUndefinedBytes", "quahdwds.dat",
     "amor\r\n/caf\xC3\xA9/" + Undefined + "/amor/\r\n", "lookup:amor", GoodEntry, ""},
    {"EmptyIndex", "quahdwds.dat", "", "lookup:amor", "", ""},

    // The lexicon.
    {"LexiconLfOnly", "qualex.txt", "amo, am~are: to love\namor, am~oris: love\n", "lookup:amor",
     GoodEntry, ""},
    {"LexiconCrOnlyNoLastLineEnd", "qualex.txt", "amo\ramor, am~oris: love", "lookup:amor",
     GoodEntry, ""},
    {"LexiconByte26BeforeTheEntry", "qualex.txt", "amo\r\n\x1A" + GoodLexicon, "lookup:amor", "",
     ""},
    {"LexiconNulBytes", "qualex.txt", "amor\0 love\r\n"s, "lookup:amor", "amor\0 love\r\n"s, ""},
    {"LexiconUtf8", "qualex.txt", "amor \xC3\xA9 ~\xC3\xA9\r\n", "lookup:amor",
     "amor \xC3\xA9 \xA9\r\n", ""},
    {"LexiconUndefinedCp1252Bytes", "qualex.txt", "amor " + Undefined + " ~\x90x\r\n",
     "lookup:amor", "amor " + Undefined + " x\r\n", ""},
    // A selection's bytes above 127 that are no marked vowel are dropped (the UTF-8 of a Cyrillic
    // letter, an undefined byte); a marked vowel is its letter (the lead byte of UTF-8's e acute
    // is A tilde).
    {"SelectionWithUtf8AndUndefinedBytes", "qualex.txt", GoodLexicon, "lookup:a\xD0\x96mo\x81r",
     GoodEntry, ""},
    {"SelectionWithAMarkedVowel", "qualex.txt", GoodLexicon, "lookup:\xC3\xA9m\xF4r", GoodEntry,
     ""},
    {"EmptyLexicon", "qualex.txt", "", "lookup:amor", "", ""},

    // The preface.
    {"GoodPreface", "preface.doc", GoodPreface, "preface", GoodPreface, ""},
    {"PrefaceWithoutLastLineEnd", "preface.doc", "Praefatio.\r\nFinis.", "preface", GoodPreface,
     ""},
    {"PrefaceCrOnly", "preface.doc", "Praefatio.\rFinis.\r", "preface", GoodPreface, ""},
    {"PrefaceLfOnly", "preface.doc", "Praefatio.\nFinis.\n", "preface", GoodPreface, ""},
    {"PrefaceByte26InTheMiddle", "preface.doc", "Praefatio.\r\nFinis.\r\n\x1AGarbage\r\n",
     "preface", GoodPreface, ""},
    {"PrefaceByte26First", "preface.doc", "\x1APraefatio.\r\n", "preface", "",
     "preface.doc: the file is empty; it should hold the preface text"},
    {"PrefaceNulUtf8AndUndefinedBytes", "preface.doc", "a\0b \xC3\xA9 "s + Undefined + "\r\n",
     "preface", "a\0b \xC3\xA9 "s + Undefined + "\r\n", ""},
    {"EmptyPreface", "preface.doc", "", "preface", "",
     "preface.doc: the file is empty; it should hold the preface text"},

    // The form file.
    {"GoodFormFile", "quaforms.dat", GoodForms, "lookup:amoris", GoodEntryWith("gen. sing."), ""},
    {"GoodFormFileParadigm", "quaforms.dat", GoodForms, "lookup:amoris paradigm",
     "columns: sg\n" + NounRows("amor", "am\xF4ris"), ""},
    {"FormBlockWithoutNumbers", "quaforms.dat", "@amor\r\namor nom\r\nam~oris gen\r\n",
     "lookup:amor paradigm", "columns: form\nnom: amor\ngen: am\xF4ris\n", ""},
    {"FormBlockWithoutVoices", "quaforms.dat", "@amor\r\namor 1 sg pres ind\r\n",
     "lookup:amor paradigm", "columns: form\n1 sg pres ind: amor\n", ""},
    {"FormBlockWithOneFormWithoutItsNumber", "quaforms.dat",
     "@amor\r\namor nom sg\r\nam~oris gen\r\n", "lookup:amor paradigm",
     "columns: sg\n" + NounRows("amor", "") + "gen: am\xF4ris\n", ""},
    {"FormFileWithoutTheHeadwordsBlock", "quaforms.dat", "@amo\r\nam~o 1 sg pres act ind\r\n",
     "lookup:amor paradigm", "", ""},
    {"FormLineBeforeTheFirstBlock", "quaforms.dat", "amor nom sg\r\n" + GoodForms,
     "lookup:amor", "",
     "quaforms.dat: line 1 comes before the first headword line (\"@\" and its key)"},
    {"FormLineWithoutAnalysis", "quaforms.dat", "@amor\r\namor\r\n", "lookup:amor", "",
     "quaforms.dat: line 2 is not a form followed by the words of its analysis"},
    {"FormFileCrOnlyLineEnds", "quaforms.dat", WithLineEnds(GoodForms, "\r"), "lookup:amoris",
     GoodEntryWith("gen. sing."), ""},
    {"FormFileLfOnlyLineEnds", "quaforms.dat", WithLineEnds(GoodForms, "\n"), "lookup:amoris",
     GoodEntryWith("gen. sing."), ""},
    {"FormFileByte26InTheBlock", "quaforms.dat", "@amor\r\namor nom sg\r\n\x1A" + GoodForms,
     "lookup:amoris paradigm", "columns: sg\n" + NounRows("amor", ""), ""},
    {"FormFileNulAndUtf8InAWord", "quaforms.dat", "@amor\r\nam~oris g\0n caf\xC3\xA9\r\n"s,
     "lookup:amoris", GoodEntryWith("g\0n caf\xC3\xA9"s), ""},
    {"FormFileNulInAForm", "quaforms.dat", "@amor\r\nam\0oris gen sg\r\n"s, "lookup:amoris",
     "", "quaforms.dat: line 2 is not a form followed by the words of its analysis"},
    {"EmptyFormFile", "quaforms.dat", "", "lookup:amor paradigm", "", ""},
};

// Chooses between two comparisons by the end of the expected text: a prefix test when it closes
// with three dots, full equality otherwise.
bool Matches(const std::string& message, const std::string& expected) {
    const std::string dots = "...";
    if (expected.size() >= dots.size() &&
        expected.compare(expected.size() - dots.size(), dots.size(), dots) == 0)
        return message.rfind(expected.substr(0, expected.size() - dots.size()), 0) == 0;
    // An empty expected text ends up here, so a row with "" demands that there is no error.
    return message == expected;
}

// Adds no state of its own; it ties the row type to the test and to the table that supplies the
// rows.
class ContentTable : public ::testing::TestWithParam<Row> {};

TEST_P(ContentTable, ShowsWhatTheRulesGiveOrNamesTheFault) {
    const Row& row = GetParam();
    // Built anew for each row, so content spoilt by one row cannot reach the next.
    MemoryFolder folder = GoodFolder();
    // Must come before the script runs, since the actions read their files from this folder.
    folder.Put(row.file, row.content);

    // An error comes back as text beside what was on show, so a row that ends in an error still
    // has its screen checked.
    const Outcome outcome = RunScript(folder, row.actions);

    // An expectation and not an assertion, so that a wrong screen does not hide a wrong error in
    // the same row.
    EXPECT_EQ(Visible(outcome.shown), Visible(row.shown)) << "row " << row.name;
    // EXPECT_TRUE would report no more than false, so both messages are written out by hand.
    EXPECT_TRUE(Matches(outcome.error, row.error))
        << "row " << row.name << ": the error is \"" << Visible(outcome.error) << "\", expected \""
        << row.error << "\"";
    // Skipped without an error, because an empty text has no file name to begin with. It looks at
    // the actual message, so an unexpected error is held to the same form.
    if (!outcome.error.empty()) {
        EXPECT_EQ(outcome.error.rfind(std::string(row.file) + ": ", 0), 0u)
            << "row " << row.name << ": the message does not begin with the file's name";
    }
}

// The function turns a row's name into the test's suffix, as in
// BadFiles/ContentTable.ShowsWhatTheRulesGiveOrNamesTheFault/NulBytes, so a single row can be
// picked with a filter; without it the rows would be numbered.
INSTANTIATE_TEST_SUITE_P(BadFiles, ContentTable, ::testing::ValuesIn(Rows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quarvel::reliability
