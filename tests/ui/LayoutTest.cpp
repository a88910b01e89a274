// SPDX-License-Identifier: GPL-3.0-or-later
#include "Layout.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarvel::layout {
namespace {

using enum ScrollBar;

// A window of three buttons and a label, and the table that places them.
const std::vector<Control> Table = {
    {"First", {150, 300, 900, 450}, {}, {}, {}, NoBar, 2, Shown},
    {"Second", {1500, 300, 900, 450}, {}, {}, Bold18, NoBar, 0, Shown},
    {"Third", {3000, 300, 900, 450}, {}, {}, {}, NoBar, 1, Shown},
    {"Caption", {150, 1500, 3750, 375}, White, Red, Bold10, NoBar, NoTab, Shown},
};

// The widgets are children of window, which deletes them when it goes; buttons holds plain
// pointers for reaching them by number. The controls are created in the order of Table, so the
// rows of RowOrder can differ from the order of creation.
struct TestWindow {
    TestWindow() {
        for (const char* name : {"First", "Second", "Third"})
            buttons.push_back(Named(new QPushButton(&window), name));
        Named(new QLabel(&window), "Caption");
    }
    // Inside this struct the name Control means this function and hides the type of the same name.
    // It gives null for a name that no child has.
    QWidget* Control(const char* name) const {
        return window.findChild<QWidget*>(QString::fromLatin1(name));
    }
    QWidget window;
    // In order of creation: buttons[1] is Second.
    std::vector<QPushButton*> buttons;
};

struct OrderRow {
    const char* name;
    // Indexes into Table: {1, 2, 3, 0} gives Second, Third, Caption, First.
    std::vector<int> rows; // the table's rows in this order
};

class RowOrder : public ::testing::TestWithParam<OrderRow> {};

// Builds the table in the row's order but checks against Table itself, so the outcome must be the
// same for every order.
TEST_P(RowOrder, PlacesEveryControlByItsName) {
    std::vector<Control> table;
    for (int row : GetParam().rows)
        table.push_back(Table[static_cast<std::size_t>(row)]);
    TestWindow t;
    PlaceControls(t.window, table);
    for (const Control& row : Table) {
        QWidget* control = t.Control(row.name);
        ASSERT_NE(control, nullptr) << row.name;
        EXPECT_EQ(control->geometry(), Pixels(row.rect)) << row.name;
    }
    // Second alone has Bold18. In the reversed table its row stands third, so fonts given out by
    // position would reach the wrong control.
    EXPECT_EQ(t.Control("Second")->font().pointSizeF(), 18) << "the font of its own row";
    // Caption has NoTab in its row and must not take the focus.
    EXPECT_EQ(t.Control("Caption")->focusPolicy(), Qt::NoFocus);
    // The focus order follows the tab positions: Second, Third, First.
    std::vector<std::string> order;
    // The focus chain is a ring through all the widgets, the window and the label included, so the
    // walk starts at the control with tab position 0 and skips whatever takes no focus. It stops
    // after three names.
    for (QWidget* w = t.Control("Second"); order.size() < 3; w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus)
            order.push_back(w->objectName().toStdString());
    EXPECT_EQ(order, (std::vector<std::string>{"Second", "Third", "First"}));
}

INSTANTIATE_TEST_SUITE_P(Tables, RowOrder,
                         ::testing::Values(OrderRow{"AsWritten", {0, 1, 2, 3}},
                                           OrderRow{"Reversed", {3, 2, 1, 0}},
                                           OrderRow{"FirstRowLast", {1, 2, 3, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct MismatchRow {
    const char* name;
    // Damages the window, the table or both just before they are put together.
    void (*spoil)(TestWindow&, std::vector<Control>&);
    const char* message;
};

class Mismatch : public ::testing::TestWithParam<MismatchRow> {};

// Each row works on a fresh window and its own copy of the table, so one row's damage cannot reach
// the next.
TEST_P(Mismatch, IsCaughtAndNamed) {
    TestWindow t;
    std::vector<Control> table = Table;
    GetParam().spoil(t, table);
    try {
        PlaceControls(t.window, table);
        // Reached only if PlaceControls did not throw; it records the failure and leaves the test.
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        // The whole text is compared. "QWidget" in it is the class of the window, which is a plain
        // QWidget here.
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, Mismatch,
    ::testing::Values(
        MismatchRow{"RowWithoutControl",
                    [](TestWindow&, std::vector<Control>& table) {
                        // A copy of a good row, so that the name set next is the only thing wrong
                        // with it.
                        table.push_back(table.front());
                        table.back().name = "Fourth";
                    },
                    "the layout table of QWidget names Fourth, which it lacks"},
        MismatchRow{"ControlWithoutRow",
                    [](TestWindow&, std::vector<Control>& table) { table.pop_back(); },
                    "the layout table of QWidget has no row for its control Caption"},
        MismatchRow{"MisspelledName",
                    [](TestWindow& t, std::vector<Control>&) {
                        // This leaves two mismatches, a row without its control and a control
                        // without a row. The message expected is that of the row, so that check
                        // has to come first.
                        t.buttons[1]->setObjectName(QStringLiteral("Secnod"));
                    },
                    "the layout table of QWidget names Second, which it lacks"},
        MismatchRow{"ControlWithoutName",
                    [](TestWindow& t, std::vector<Control>&) { new QLabel(&t.window); },
                    "the layout table of QWidget has no row for its control without a name"},
        MismatchRow{
            "TwoControlsOfOneName",
            [](TestWindow& t, std::vector<Control>&) { Named(new QLabel(&t.window), "Caption"); },
            "the layout table of QWidget names Caption twice over"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quarvel::layout
