// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReaderTest.h"

#include <QAction>
#include <QMenuBar>
#include <QtTest/QTest>

namespace quarvel::test {
namespace {

// A menu item's access key acts within the key's own event and leaves no item highlighted on
// the bar, where the toolkit would keep one lit for a moment before it lets go of it.
struct MenuKeyRow {
    const char* name;
    int language; // the interface language the key belongs to
    Qt::Key letter;
    bool (*acted)(ReaderTest&);
};

const MenuKeyRow MenuKeyRows[] = {
    {"LatinAbout", 0, Qt::Key_D,
     [](ReaderTest& t) { return t.session->AboutWindow() && t.session->AboutWindow()->isVisible(); }},
    {"EnglishAbout", 1, Qt::Key_A,
     [](ReaderTest& t) { return t.session->AboutWindow() && t.session->AboutWindow()->isVisible(); }},
    {"LatinExit", 0, Qt::Key_X, [](ReaderTest& t) { return t.Title().isVisible(); }},
    {"EnglishExit", 1, Qt::Key_X, [](ReaderTest& t) { return t.Title().isVisible(); }},
};

class MenuAccessKey : public ReaderTest, public ::testing::WithParamInterface<MenuKeyRow> {};

TEST_P(MenuAccessKey, ActsAtOnceWithoutAHighlight) {
    const MenuKeyRow& row = GetParam();
    StartReader();
    ContinueReading();
    if (row.language == 1)
        Key(&Main(), Qt::Key_F5);
    Key(&Main(), row.letter, Qt::AltModifier);
    EXPECT_TRUE(row.acted(*this)) << row.name << ": the item did not act within the key's event";
    EXPECT_EQ(Main().menuBar()->activeAction(), nullptr) << row.name << ": an item is lit";
}

INSTANTIATE_TEST_SUITE_P(Rows, MenuAccessKey, ::testing::ValuesIn(MenuKeyRows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quarvel::test
