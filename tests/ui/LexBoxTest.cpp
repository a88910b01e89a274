// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReaderTest.h"

#include "LexBox.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest/QTest>

#include <string>
#include <vector>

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
    const QRect line = box->cursorRect(end);
    return box->viewport()->rect().contains(line);
}

// The layout lines of the box's text, in the viewport's coordinates.
std::vector<QRectF> LineRects(LexBox* box) {
    const QList<QRectF> lines = box->lineRects();
    return {lines.begin(), lines.end()};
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
    LexBox* Lex() { return Main().lexBox(); }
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
    ASSERT_EQ(Lex()->document()->blockCount(), row.entries) << Lex()->toPlainText().toStdString();
    EXPECT_FALSE(Lex()->toPlainText().endsWith(QLatin1Char('\n'))) << "a line after the last entry";
    EXPECT_EQ(Bar()->isVisible(), row.scrolls);
    EXPECT_EQ(LastEntryShown(Lex()), !row.scrolls);
    EXPECT_EQ(QRect(Lex()->mapTo(Main().centralWidget(), QPoint()), Lex()->size()),
              QRect(24, 296, 473, 41))
        << "the box keeps its place and size";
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

// Every line on show is whole, at the top as at the end of the scroll: a whole number of lines
// fills the viewport, and the scroll goes as far as the last line and no further.
TEST_P(LexBoxEntries, ShowOnlyWholeLines) {
    const int visible = Lex()->visibleLines();
    const std::vector<QRectF> lines = LineRects(Lex());
    ASSERT_FALSE(lines.empty());
    const qreal height = lines.front().height();
    EXPECT_NEAR(Lex()->viewport()->height(), visible * height, 0.5) << "room for part of a line";
    EXPECT_EQ(lines.front().top(), 0);
    const int total = static_cast<int>(lines.size());
    EXPECT_EQ(Bar()->maximum(), std::max(0, total - visible));
    Bar()->setValue(Bar()->maximum());
    const std::vector<QRectF> scrolled = LineRects(Lex());
    // Lines stand at fractions of a pixel; half a pixel is the most that drawing can show.
    EXPECT_NEAR(scrolled.back().bottom(), std::min(total, visible) * height, 0.5)
        << "the last line ends at the foot of the box, or of the text when it is shorter";
    int onShow = 0;
    for (const QRectF& line : scrolled) {
        const qreal foot = Lex()->viewport()->height() + 0.5;
        const bool inside = line.top() >= -0.5 && line.bottom() <= foot;
        const bool outside = line.bottom() <= 0.5 || line.top() >= foot - 1;
        EXPECT_TRUE(inside || outside) << "a line cut at " << line.top();
        onShow += inside;
    }
    EXPECT_EQ(onShow, std::min(total, visible));
}

// Each entry the core sends is one block, its analyses after it in a slanted grey, and a note is a
// line of its own in the same quiet style; a point in the box names the entry shown there.
TEST_P(LexBoxEntries, ShowAnalysesAndNotesQuietly) {
    Lex()->showEntries({{QStringLiteral("annus, ann\u00EE, m.: year"), QStringLiteral("acc. pl.")},
                        {QStringLiteral("quam, adv.: how"), QString()}},
                       QStringLiteral("no entry found"));
    ASSERT_EQ(Lex()->document()->blockCount(), 3);
    const QTextBlock first = Lex()->document()->firstBlock();
    EXPECT_EQ(first.text(), QStringLiteral("annus, ann\u00EE, m.: year  acc. pl."));
    QTextCursor inEntry(first);
    inEntry.setPosition(first.position() + 3);
    QTextCursor inAnalysis(first);
    inAnalysis.setPosition(first.position() + first.length() - 2);
    EXPECT_FALSE(inEntry.charFormat().fontItalic());
    EXPECT_TRUE(inAnalysis.charFormat().fontItalic());
    EXPECT_NE(inAnalysis.charFormat().foreground().color(),
              inEntry.charFormat().foreground().color());
    QTextCursor inNote(Lex()->document()->lastBlock());
    inNote.setPosition(Lex()->document()->lastBlock().position() + 1);
    EXPECT_TRUE(inNote.charFormat().fontItalic());
    const std::vector<QRectF> lines = LineRects(Lex());
    EXPECT_EQ(Lex()->entryAt(lines[0].center().toPoint()), 0);
    EXPECT_EQ(Lex()->entryAt(lines[1].center().toPoint()), 1);
    // A double-click on an entry names it, for whatever shows more of that headword.
    std::vector<int> clicked;
    QObject::connect(Lex(), &LexBox::entryDoubleClicked,
                     [&clicked](int entry) { clicked.push_back(entry); });
    QTest::mouseDClick(Lex()->viewport(), Qt::LeftButton, Qt::NoModifier,
                       lines[1].center().toPoint());
    EXPECT_EQ(clicked, std::vector<int>{1});
}

INSTANTIATE_TEST_SUITE_P(Shipped, LexBoxEntries,
                         ::testing::Values(EntriesRow{"ThreeEntriesOfQuam", "quam", 3, true},
                                           EntriesRow{"OneEntryOfAnnus", "annus", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quarvel::test
