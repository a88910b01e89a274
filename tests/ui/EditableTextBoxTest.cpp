// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditableTextBox.h"
#include "ReaderTest.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>

namespace quarvel::test {
namespace {

// Checks that an edit is refused when it would make a line longer than the limit, and accepted
// otherwise. EditFits is first asked directly about bare documents, with a limit of 10. The same
// rule is then tried against LongestLine on the boxes of the real windows, by key presses, by
// pasting and at last by drop events. Letters makes lines of an exact length for these cases.
QString Letters(int count) {
    return QString(count, QLatin1Char('x'));
}

struct FitRow {
    const char* name;
    QString document;
    // Positions count from the start of the document and end is exclusive, so equal values mean a
    // plain insertion and 2, 8 replaces six characters.
    int start, end; // the characters replaced
    QString text;
    bool fits;
};

class EditFitsTheLimit : public ::testing::TestWithParam<FitRow> {};

TEST_P(EditFitsTheLimit, CountsTheLinesTheEditMakes) {
    const FitRow& row = GetParam();
    QTextDocument document;
    document.setPlainText(row.document);
    EXPECT_EQ(EditFits(document, row.start, row.end, row.text, 10), row.fits);
}

// What counts is the length of each line the edit leaves. Five letters at either end of abcdef
// make 11 and are refused, while a break put in at position 3 gives 3 + 7 and 7 + 3, both exactly
// 10. Deleting the break between abcdef and ghijk joins 6 + 5 and is refused. In the last row the
// untouched line of 30 is ignored and only abcd is measured.
INSTANTIATE_TEST_SUITE_P(
    Rows, EditFitsTheLimit,
    ::testing::Values(
        FitRow{"IntoAnEmptyBoxUpToTheLimit", QString(), 0, 0, Letters(10), true},
        FitRow{"IntoAnEmptyBoxPastTheLimit", QString(), 0, 0, Letters(11), false},
        FitRow{"LinesOfTheTextEachWithin", QString(), 0, 0, Letters(10) + "\n" + Letters(10), true},
        FitRow{"AMiddleLineOfTheTextPastIt", QString(), 0, 0,
               "a\n" + Letters(11) + QChar::ParagraphSeparator + "b", false},
        FitRow{"JoinedWithWhatStoodBefore", QStringLiteral("abcdef"), 6, 6, Letters(5), false},
        FitRow{"JoinedWithWhatStoodAfter", QStringLiteral("abcdef"), 0, 0, Letters(5), false},
        FitRow{"ALineBreakSplitsTheLine", QStringLiteral("abcdef"), 3, 3,
               Letters(7) + "\n" + Letters(7), true},
        FitRow{"ReplacingASelection", QStringLiteral("abcdefghij"), 2, 8, Letters(6), true},
        FitRow{"ADeletionJoiningTwoLines", QStringLiteral("abcdef\nghijk"), 6, 7, QString(), false},
        FitRow{"ADeletionJoiningShortLines", QStringLiteral("abc\ndef"), 3, 4, QString(), true},
        FitRow{"OtherLinesDoNotCount", Letters(30) + "\nab", 33, 33, QStringLiteral("cd"), true}),
    [](const auto& info) { return std::string(info.param.name); });

// An edit through the keyboard in one of the editable boxes of the real windows, on a line of
// the given text; a refused edit leaves the text as it was.
struct EditRow {
    const char* name;
    const char* box;
    QString text;
    int position;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString clipboard; // put on the clipboard first, for Ctrl+V
    bool changes;
};

class BoxEdit : public ReaderTest, public ::testing::WithParamInterface<EditRow> {};

TEST_P(BoxEdit, NeverMakesALineLongerThanTheLimit) {
    const EditRow& row = GetParam();
    StartReader();
    ContinueReading();
    // The notes and the preface have to be opened before their boxes are visible.
    if (std::string(row.box) == "NoteBox")
        Click(Main().noteButton());
    if (std::string(row.box) == "PrefTextBox")
        session->ShowAboutWindow();
    auto* box = qobject_cast<QPlainTextEdit*>(Find(row.box));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible());
    // The window is made active before setFocus, since the key is sent to the window and should
    // reach the box through the focus.
    Activate(box->window());
    box->setPlainText(row.text);
    box->setFocus();
    // The cursor is placed after setPlainText, which puts it back at the start.
    QTextCursor cursor(box->document());
    cursor.setPosition(row.position);
    box->setTextCursor(cursor);
    if (!row.clipboard.isNull())
        QGuiApplication::clipboard()->setText(row.clipboard);
    Key(box->window(), row.key, row.modifiers);
    // Had the key gone elsewhere, the unchanged text would look like a refused edit.
    ASSERT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->toPlainText() != row.text, row.changes);
    for (const QString& line : box->toPlainText().split(QLatin1Char('\n')))
        EXPECT_LE(line.size(), LongestLine);
}

const QString AtTheLimit = Letters(LongestLine);
// The break is character 15000, so Backspace at 15001 and Delete at 15000 both remove it and would
// make a line of 30000. Backspace at 15002 only takes a letter from the second line.
const QString TwoLongLines = Letters(15000) + "\n" + Letters(15000);
const QString LongWord = Letters(100000);

// The limit is per line, not per text: 2000 lines of 100 letters are pasted though they come to
// 202000 characters with their breaks, the longest line being Nota plus 100. Enter is taken on a
// full line because it splits that line at 500.
INSTANTIATE_TEST_SUITE_P(
    Rows, BoxEdit,
    ::testing::Values(EditRow{"PasteOfALongWordIntoTheLatinText", "LatinTextBox", "Gallia est", 6,
                              Qt::Key_V, Qt::ControlModifier, LongWord, false},
                      EditRow{"PasteOfALongWordIntoTheNotes", "NoteBox", "Nota", 4, Qt::Key_V,
                              Qt::ControlModifier, LongWord, false},
                      EditRow{"PasteOfALongWordIntoThePreface", "PrefTextBox", "Praefatio", 0,
                              Qt::Key_V, Qt::ControlModifier, LongWord, false},
                      EditRow{"ShiftInsertPastesToo", "NoteBox", "Nota", 4, Qt::Key_Insert,
                              Qt::ShiftModifier, LongWord, false},
                      EditRow{"PasteOfOrdinaryText", "LatinTextBox", "Gallia est", 6, Qt::Key_V,
                              Qt::ControlModifier, " omnis", true},
                      EditRow{"PasteOfLongTextInShortLines", "NoteBox", "Nota", 4, Qt::Key_V,
                              Qt::ControlModifier, (Letters(100) + "\n").repeated(2000), true},
                      EditRow{"TypingOnALineAtTheLimit", "NoteBox", AtTheLimit, 500, Qt::Key_A,
                              Qt::NoModifier, QString(), false},
                      EditRow{"TypingOnALineBelowTheLimit", "NoteBox", Letters(LongestLine - 1),
                              500, Qt::Key_A, Qt::NoModifier, QString(), true},
                      EditRow{"EnterOnALineAtTheLimit", "NoteBox", AtTheLimit, 500, Qt::Key_Return,
                              Qt::NoModifier, QString(), true},
                      EditRow{"BackspaceJoiningTwoLongLines", "PrefTextBox", TwoLongLines, 15001,
                              Qt::Key_Backspace, Qt::NoModifier, QString(), false},
                      EditRow{"DeleteJoiningTwoLongLines", "NoteBox", TwoLongLines, 15000,
                              Qt::Key_Delete, Qt::NoModifier, QString(), false},
                      EditRow{"BackspaceWithinALongLine", "NoteBox", TwoLongLines, 15002,
                              Qt::Key_Backspace, Qt::NoModifier, QString(), true},
                      EditRow{"DeleteJoiningShortLines", "NoteBox", "ab\ncd", 2, Qt::Key_Delete,
                              Qt::NoModifier, QString(), true}),
    [](const auto& info) { return std::string(info.param.name); });

using BoxDrop = ReaderTest;

// A drop inserts as a paste does: the long word is refused, an ordinary one taken.
TEST_F(BoxDrop, OfALongWordIsRefusedAndOfAShortOneTaken) {
    StartReader();
    ContinueReading();
    QPlainTextEdit* box = Main().box(Box::Latin);
    const QString before = box->toPlainText();
    // Both events go to the viewport, where a drag over the text arrives. They point to data,
    // which outlives them because sendEvent returns only once the event is handled.
    auto drop = [box](const QString& text) {
        QMimeData data;
        data.setText(text);
        const QPoint at = box->viewport()->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box->viewport(), &enter);
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box->viewport(), &dropped);
    };
    drop(LongWord);
    EXPECT_EQ(box->toPlainText(), before);
    drop(QStringLiteral("salve"));
    // Only the size is compared, because where the word lands depends on the layout at the centre
    // of the box.
    EXPECT_EQ(box->toPlainText().size(), before.size() + 5);
}

} // namespace
} // namespace quarvel::test
