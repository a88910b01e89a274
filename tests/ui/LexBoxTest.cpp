// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReaderTest.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest/QTest>

#include <string>

namespace quarvel::test {
namespace {

std::string ShippedFile(const char* name) {
    QFile file(QStringLiteral(QUARVEL_SHIPPED_DATA "/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll().toStdString();
}

// Whether the last line of the last entry lies wholly inside the box.
bool LastEntryShown(QPlainTextEdit* box) {
    QTextCursor end(box->document());
    end.movePosition(QTextCursor::End);
    // Every entry ends with a line break, so the last one ends just before the end.
    end.movePosition(QTextCursor::PreviousCharacter);
    const QRect line = box->cursorRect(end);
    return box->viewport()->rect().contains(line);
}

struct EntriesRow {
    const char* name;
    const char* word;
    int entries;
    bool scrolls;
};

// The shipped index and lexicon, and a paragraph that begins with the word looked up.
class LexBoxEntries : public ReaderTest, public ::testing::WithParamInterface<EntriesRow> {
public:
    void SetUp() override {
        data.Write("quahdwds.dat", ShippedFile("quahdwds.dat"));
        data.Write("qualex.txt", ShippedFile("qualex.txt"));
        std::string paragraphs;
        for (int n = 1; n <= 21; ++n)
            paragraphs += std::string("Nota.\r\n#\r\n") + GetParam().word + " est.\r\n*\r\n";
        data.Write("quarvel.txt", paragraphs);
        StartReader();
        ContinueReading();
        QPlainTextEdit* latin = Main().box(Box::Latin);
        QTextCursor cursor(latin->document());
        cursor.setPosition(1);
        const QPoint inWord = latin->cursorRect(cursor).center();
        DoubleClick(&Main(), latin->viewport()->mapTo(&Main(), inWord));
    }
    QPlainTextEdit* Lex() { return Main().lexBox(); }
    QScrollBar* Bar() { return Lex()->verticalScrollBar(); }
    // One notch of the wheel over the middle of LexBox, through the window as the system sends it.
    void Wheel(int notches, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const QPoint pos = Lex()->viewport()->mapTo(&Main(), Lex()->viewport()->rect().center());
        QWheelEvent event(pos, Main().mapToGlobal(pos), QPoint(), QPoint(0, -120 * notches),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(Main().windowHandle(), &event);
    }
    // A click on the scroll bar just above its lower end.
    void ClickBarBottom() {
        const QPoint pos = Bar()->mapTo(&Main(), QPoint(Bar()->width() / 2, Bar()->height() - 3));
        QTest::mouseClick(Main().windowHandle(), Qt::LeftButton, Qt::NoModifier, pos);
    }
};

TEST_P(LexBoxEntries, ShowAScrollBarOnlyWhenTheyNeedMoreLinesThanTheBoxShows) {
    const EntriesRow& row = GetParam();
    ASSERT_EQ(Lex()->toPlainText().count(QLatin1Char('\n')), row.entries)
        << Lex()->toPlainText().toStdString();
    EXPECT_EQ(Bar()->isVisible(), row.scrolls);
    EXPECT_EQ(LastEntryShown(Lex()), !row.scrolls);
    EXPECT_EQ(Lex()->geometry(), QRect(24, 296, 473, 41)) << "the box keeps its place and size";
}

TEST_P(LexBoxEntries, ScrollWithTheWheelToTheLastLine) {
    for (int i = 0; i < 10 && !LastEntryShown(Lex()); ++i)
        Wheel(1);
    EXPECT_TRUE(LastEntryShown(Lex()));
    EXPECT_EQ(Bar()->value(), Bar()->maximum());
    Wheel(-10);
    EXPECT_EQ(Bar()->value(), 0) << "the wheel scrolls back up";
}

TEST_P(LexBoxEntries, ScrollWithTheScrollBarToTheLastLine) {
    if (!GetParam().scrolls) {
        EXPECT_FALSE(Bar()->isVisible());
        EXPECT_EQ(Bar()->maximum(), 0) << "nothing to scroll to";
        return;
    }
    const QWidget* focused = QApplication::focusWidget();
    for (int i = 0; i < 10 && !LastEntryShown(Lex()); ++i)
        ClickBarBottom();
    EXPECT_TRUE(LastEntryShown(Lex()));
    EXPECT_EQ(QApplication::focusWidget(), focused) << "the scroll bar took the focus";
}

TEST_P(LexBoxEntries, ControlAndTheWheelZoomTheReadingBoxesTogether) {
    // The toolkit's own zoom of a read-only text would enlarge this box alone; the wheel with
    // Ctrl zooms the reading font of all three boxes in step, and Ctrl+0 gives the table's back.
    QPlainTextEdit* boxes[] = {Main().box(Box::Latin), Main().box(Box::Notes), Lex()};
    qreal before[3];
    for (int i = 0; i < 3; ++i)
        before[i] = boxes[i]->font().pointSizeF();
    Wheel(-1, Qt::ControlModifier); // one notch away from the user: larger
    const qreal scale = boxes[0]->font().pointSizeF() / before[0];
    EXPECT_GT(scale, 1.0);
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(boxes[i]->font().pointSizeF(), before[i] * scale) << "box " << i;
    Key(&Main(), Qt::Key_0, Qt::ControlModifier);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(boxes[i]->font().pointSizeF(), before[i]) << "box " << i;
}

INSTANTIATE_TEST_SUITE_P(Shipped, LexBoxEntries,
                         ::testing::Values(EntriesRow{"ThreeEntriesOfQuam", "quam", 3, true},
                                           EntriesRow{"OneEntryOfAnnus", "annus", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quarvel::test
