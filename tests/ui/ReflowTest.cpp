// SPDX-License-Identifier: GPL-3.0-or-later
// The reading boxes reflow their paragraphs when a line is too long for them, and the selection
// still reads as in the text given.
#include "Reflow.h"
#include "ReaderTest.h"
#include "ReadingZoom.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <string>

namespace quarvel::test {
namespace {

TEST(Reflowed, JoinsTheParagraphsWithALineTooLongAndNothingElse) {
    // A line "fits" when it has at most 10 characters.
    const auto fits = [](QStringView line) { return line.size() <= 10; };
    const struct {
        const char* name;
        const char* text;
        const char* shown;
        qsizetype longest;
    } rows[] = {
        {"every line fits", "una duo\ntres\n\nquattuor\n", "una duo\ntres\n\nquattuor\n", 100},
        {"a long line joins its paragraph", "una\nduo tres quattuor\nquinque\n\nsex\nsep\n",
         "una duo tres quattuor quinque\n\nsex\nsep\n", 100},
        {"blank lines kept, however many", "\n\nuna duo tres quattuor\nx\n\n\n",
         "\n\nuna duo tres quattuor x\n\n\n", 100},
        {"a last line without a line end", "a\nuna duo tres quattuor", "a una duo tres quattuor",
         100},
        {"a paragraph longer than the longest line stays", "una\nduo tres quattuor\n",
         "una\nduo tres quattuor\n", 10},
        {"a line of blanks ends a paragraph", "una duo tres quattuor\n   \nb\nc\n",
         "una duo tres quattuor\n   \nb\nc\n", 100},
        {"empty", "", "", 100},
    };
    for (const auto& row : rows) {
        const QString text = QString::fromLatin1(row.text);
        const QString shown = Reflowed(text, fits, row.longest);
        EXPECT_EQ(shown.toStdString(), std::string(row.shown)) << row.name;
        EXPECT_EQ(shown.size(), text.size()) << row.name << ": positions moved";
    }
}

TEST(Reflowed, MeasuresNoLineOfAParagraphAlreadyLongerThanTheLongestLine) {
    // A paragraph of many short lines that all fit: each is measured only while the paragraph
    // could still be joined, for measuring a line is the costly part of a large paragraph.
    QString text;
    for (int i = 0; i < 1000; ++i)
        text += QStringLiteral("una duo\n");
    int measured = 0;
    const auto fits = [&measured](QStringView) {
        ++measured;
        return true;
    };
    EXPECT_EQ(Reflowed(text, fits, 80), text);
    EXPECT_EQ(measured, 11) << "lines measured past the longest line";
}

std::string ShippedFile(const char* name) {
    QFile file(QStringLiteral(QUARVEL_SHIPPED_DATA "/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll().toStdString();
}

// The words of each line the box lays out, in order.
std::vector<int> WordsPerLine(const QPlainTextEdit& box) {
    std::vector<int> words;
    for (QTextBlock block = box.document()->firstBlock(); block.isValid(); block = block.next())
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            const QString text = block.text().mid(line.textStart(), line.textLength());
            words.push_back(
                static_cast<int>(text.split(QLatin1Char(' '), Qt::SkipEmptyParts).size()));
        }
    return words;
}

class ReflowWindow : public ReaderTest {
public:
    void SetUp() override {
        for (const char* name : {"quarvel.txt", "quahdwds.dat", "qualex.txt", "preface.doc"})
            data.Write(name, ShippedFile(name));
        StartReader();
        ContinueReading();
    }
};

TEST_F(ReflowWindow, AtEveryZoomStepNoLineOfTheFirstParagraphIsOneWord) {
    QPlainTextEdit& latin = *Main().box(Box::Latin);
    const QString given = latin.toPlainText();
    for (int step = 0; step < 14; ++step) {
        const std::vector<int> words = WordsPerLine(latin);
        // The paragraph's last line may be short of itself; no other line is one word.
        for (std::size_t i = 0; i + 1 < words.size(); ++i)
            EXPECT_GT(words[i], 1) << "line " << i << " at " << Main().zoom().level() << " pt";
        // The file's words in the file's order: only line ends have become blanks.
        EXPECT_EQ(QString(latin.toPlainText()).replace(QLatin1Char('\n'), QLatin1Char(' ')),
                  QString(given).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        Main().zoom().enlarge();
    }
    EXPECT_EQ(Main().zoom().level(), ReadingZoom::Largest);
    Main().zoom().reset();
    EXPECT_EQ(latin.toPlainText(), given) << "back at the table's font, the lines are the file's";
}

TEST_F(ReflowWindow, ASelectionAcrossAJoinedLineReadsAsInTheFile) {
    auto& latin = *Main().box(Box::Latin);
    const QString given = latin.toPlainText();
    const qsizetype lineEnd = given.indexOf(QLatin1Char('\n'));
    ASSERT_GT(lineEnd, 5);
    for (int step = 0; step < 14; ++step)
        Main().zoom().enlarge();
    ASSERT_EQ(latin.toPlainText()[lineEnd], QLatin1Char(' ')) << "the first paragraph is joined";
    QTextCursor cursor(latin.document());
    cursor.setPosition(static_cast<int>(lineEnd - 5));
    cursor.setPosition(static_cast<int>(lineEnd + 5), QTextCursor::KeepAnchor);
    latin.setTextCursor(cursor);
    QString expected = given.mid(lineEnd - 5, 10);
    expected[5] = QChar::ParagraphSeparator;
    EXPECT_EQ(latin.selectedReadingText(), expected);
    Main().zoom().reset();
    EXPECT_EQ(latin.textCursor().selectionStart(), lineEnd - 5) << "the selection kept its place";
    EXPECT_EQ(latin.selectedReadingText(), expected);
}

} // namespace
} // namespace quarvel::test
