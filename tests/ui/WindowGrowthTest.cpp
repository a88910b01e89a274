// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReaderTest.h"
#include "ReadingSplitter.h"
#include "ReadingZoom.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include <map>
#include <utility>
#include <vector>

namespace quarvel::test {
namespace {

// The controls' rectangles of the layout table, in pixels.
const std::map<std::string, QRect> Table = {
    {"LatinTextBox", {24, 16, 473, 274}}, {"NoteBox", {24, 16, 473, 274}},
    {"LexBox", {24, 296, 473, 41}},       {"RevButton", {32, 352, 57, 29}},
    {"NoteButton", {192, 352, 113, 25}},  {"ForButton", {408, 352, 57, 29}},
};

// Made larger, the text boxes and the definition box take the extra width and share the extra
// height, the text the larger part; the buttons keep their places beside the boxes. Made smaller,
// the window stays at the table's size.
struct SizeRow {
    const char* name;
    int wider, taller;  // asked of the window, in pixels
    int grownW, grownH; // what the client area gains
};

// The last row asks for 100 by 60 pixels less and gains nothing, as the window does not shrink
// below its first size. The odd 121 in the row that only widens also settles the rounding of the
// middle button's shift: 121 / 2 gives 60.
const SizeRow SizeRows[] = {
    {"TheTablesSize", 0, 0, 0, 0},
    {"Larger", 300, 200, 300, 200},
    {"WiderOnly", 121, 0, 121, 0},
    {"TallerOnly", 0, 77, 0, 77},
    {"SmallerStaysAtTheTable", -100, -60, 0, 0},
};

class WindowGrowth : public ReaderTest, public ::testing::WithParamInterface<SizeRow> {};

TEST_P(WindowGrowth, PlacesTheControlsBesideTheBoxes) {
    const SizeRow& row = GetParam();
    StartReader();
    ContinueReading();
    const QSize table = Main().size();
    Main().resize(table.width() + row.wider, table.height() + row.taller);
    QCoreApplication::processEvents();
    EXPECT_EQ(Main().size(), table + QSize(row.grownW, row.grownH)) << row.name;
    const int w = row.grownW, h = row.grownH;
    QWidget* client = Main().centralWidget();
    const auto inClient = [client](const QWidget* control) {
        return QRect(control->mapTo(client, QPoint()), control->size());
    };
    // The share of the extra height that the text takes.
    const int text = inClient(Main().box(Box::Latin)).height() - Table.at("LatinTextBox").height();
    EXPECT_GE(text, h / 2) << row.name << ": the text takes the larger part";
    EXPECT_LE(text, h) << row.name;
    if (h >= 40)
        EXPECT_GT(text, 0) << row.name << ": the definition box takes it all";
    if (h >= 40)
        EXPECT_LT(text, h) << row.name << ": the definition box takes none of it";
    const std::map<std::string, QRect> expected = {
        {"LatinTextBox", Table.at("LatinTextBox").adjusted(0, 0, w, text)},
        {"NoteBox", Table.at("NoteBox").adjusted(0, 0, w, text)},
        {"LexBox", Table.at("LexBox").adjusted(0, text, w, h)},
        {"RevButton", Table.at("RevButton").translated(0, h)},
        {"NoteButton", Table.at("NoteButton").translated(w / 2, h)},
        {"ForButton", Table.at("ForButton").translated(w, h)},
    };
    for (const auto& [name, rect] : expected) {
        auto* control = client->findChild<QWidget*>(QString::fromStdString(name));
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(inClient(control), rect) << row.name << " " << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, WindowGrowth, ::testing::ValuesIn(SizeRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Ctrl+plus, Ctrl+minus and Ctrl+0 zoom the reading font of the three boxes together, from 8 to
// 36 points; the first box's size names the step.
using KeyPress = std::pair<Qt::Key, Qt::KeyboardModifiers>;

struct ZoomRow {
    const char* name;
    // Pressed in this order in a freshly started reader, so no zoom carries over from another row.
    std::vector<KeyPress> keys;
    double latinPoints;
};

const Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
// The first step goes from 9.75 to the whole size next to it, 10 or 9, and not to 10.75 or 8.75;
// the third plus reaches 12. Five presses of minus and thirty of plus are more than the range has
// steps, so these rows also show that further presses stay at 8 and 36. A count and a press in
// parentheses make a vector of that many equal presses.
const ZoomRow ZoomRows[] = {
    {"NoKeyTheTablesFont", {}, 9.75},
    {"PlusOnce", {{Qt::Key_Plus, Ctrl}}, 10},
    {"EqualsIsPlusWithoutShift", {{Qt::Key_Equal, Ctrl}}, 10},
    {"PlusThrice", {{Qt::Key_Plus, Ctrl}, {Qt::Key_Plus, Ctrl}, {Qt::Key_Plus, Ctrl}}, 12},
    {"MinusOnce", {{Qt::Key_Minus, Ctrl}}, 9},
    {"MinusToTheSmallest", std::vector(5, KeyPress{Qt::Key_Minus, Ctrl}), 8},
    {"PlusToTheLargest", std::vector(30, KeyPress{Qt::Key_Plus, Ctrl}), 36},
    {"ZeroResets", {{Qt::Key_Plus, Ctrl}, {Qt::Key_Plus, Ctrl}, {Qt::Key_0, Ctrl}}, 9.75},
    {"PlusWithoutCtrlTypes", {{Qt::Key_Plus, Qt::NoModifier}}, 9.75},
};

class ReadingZoomKeys : public ReaderTest, public ::testing::WithParamInterface<ZoomRow> {};
class ReadingZoomKeysBar : public ReaderTest {};

TEST_P(ReadingZoomKeys, ZoomTheThreeBoxesTogether) {
    const ZoomRow& row = GetParam();
    StartReader();
    ContinueReading();
    QPlainTextEdit* boxes[] = {Main().box(Box::Latin), Main().box(Box::Notes), Main().lexBox()};
    double table[3];
    for (int i = 0; i < 3; ++i)
        table[i] = boxes[i]->font().pointSizeF();
    for (const auto& [key, modifiers] : row.keys)
        Key(&Main(), key, modifiers);
    EXPECT_DOUBLE_EQ(boxes[0]->font().pointSizeF(), row.latinPoints) << row.name;
    for (int i = 1; i < 3; ++i) {
        const double points = boxes[i]->font().pointSizeF();
        EXPECT_GE(points, ReadingZoom::Smallest) << row.name << " box " << i;
        EXPECT_LE(points, ReadingZoom::Largest) << row.name << " box " << i;
        const double inStep = table[i] * row.latinPoints / table[0];
        if (inStep >= ReadingZoom::Smallest && inStep <= ReadingZoom::Largest) {
            EXPECT_DOUBLE_EQ(points, inStep) << row.name << " box " << i;
        }
    }
    QCoreApplication::processEvents();
    EXPECT_GE(Main().lexBox()->visibleLines(), 2) << row.name << ": the definition box shows";
    EXPECT_GE(Main().lexBox()->height(), Main().lexBox()->minimumHeight()) << row.name;
}

// The splitter's bar from the keyboard: Up and Down a step, Page Up and Page Down five; never
// past the definition box's two lines, nor into the text's least height.
TEST_F(ReadingZoomKeysBar, MovesByItsKeysWithinBothSidesLeastHeights) {
    StartReader();
    ContinueReading();
    QWidget* bar = Main().splitter()->handle(1);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->focusPolicy() & Qt::TabFocus, Qt::TabFocus) << "Tab cannot reach the bar";
    const int start = Main().lexBox()->height();
    bar->setFocus();
    constexpr int Least = -1000; // as low as the box's two lines let it go
    const struct {
        const char* name;
        Qt::Key key;
        int taller; // what LexBox gains against where it started
    } rows[] = {
        {"Up a step", Qt::Key_Up, 8},
        {"Page Up five steps", Qt::Key_PageUp, 48},
        {"Down a step", Qt::Key_Down, 40},
        {"Page Down five steps", Qt::Key_PageDown, 0},
        {"Page Down stops at its least height", Qt::Key_PageDown, Least},
        {"no further down", Qt::Key_Down, Least},
    };
    for (const auto& row : rows) {
        Key(bar, row.key);
        QCoreApplication::processEvents();
        const int least = Main().lexBox()->minimumHeight();
        EXPECT_EQ(Main().lexBox()->height(), std::max(least, start + row.taller)) << row.name;
        EXPECT_GE(Main().lexBox()->visibleLines(), 2) << row.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ReadingZoomKeys, ::testing::ValuesIn(ZoomRows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quarvel::test
