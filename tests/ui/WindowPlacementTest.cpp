// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReaderTest.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QtTest/QTest>

namespace quarvel::test {
namespace {

struct PlacementRow {
    const char* name;
    int left, top;     // twips, of the frame's outer corner
    int width, height; // twips, of the client area
};

// Left and Top place a window's frame, title bar and border included; Width and Height are its
// client area's. The test platform draws a frame of a few pixels around framed windows, so a
// window placed by its client area shows here as well as under a window manager.
class WindowPlacement : public ReaderTest, public ::testing::WithParamInterface<PlacementRow> {};

TEST_P(WindowPlacement, PutsTheFrameAtLeftAndTopAndKeepsTheClientSize) {
    StartReader();
    ContinueReading();
    session->ShowAboutWindow();
    const PlacementRow& row = GetParam();
    QWidget* window = Find(row.name);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isWindow());
    EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(Px(row.left), Px(row.top)));
    EXPECT_EQ(window->pos(), QPoint(Px(row.left), Px(row.top)));
    // The main window's client area lies below its menu bar.
    auto* main = qobject_cast<QMainWindow*>(window);
    const QSize client = main != nullptr ? main->centralWidget()->size() : window->size();
    EXPECT_EQ(client, QSize(Px(row.width), Px(row.height)));
    if (main != nullptr) {
        EXPECT_EQ(main->height(), main->menuBar()->height() + Px(row.height));
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowPlacement,
                         ::testing::Values(PlacementRow{"Quarvel", 795, 915, 7800, 5895},
                                           PlacementRow{"Titlepg", 840, 585, 7800, 6240},
                                           PlacementRow{"Preface", 1905, 885, 7560, 6210}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TestPlatform, DrawsAFrameAroundFramedWindows) {
    // Without one the rows above could not tell the frame from the client area.
    QWidget window;
    window.move(100, 100);
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_NE(window.frameGeometry().topLeft(), window.geometry().topLeft());
}

} // namespace
} // namespace quarvel::test
