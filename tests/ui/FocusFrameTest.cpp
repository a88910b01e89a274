// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReaderStyle.h"
#include "ReaderTest.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QStyle>
#include <QtTest/QTest>

#include <string>

namespace quarvel::test {
namespace {

// Whether the button is drawn framed in black: the two outer pixels at the middle of each edge.
bool FramedInBlack(QPushButton* button) {
    const QImage picture = button->grab().toImage();
    const int right = picture.width() - 1;
    const int bottom = picture.height() - 1;
    const int midX = picture.width() / 2;
    const int midY = picture.height() / 2;
    const QPoint edge[] = {{0, midY},     {1, midY},          {right, midY}, {right - 1, midY},
                           {midX, 0},     {midX, 1},          {midX, bottom}, {midX, bottom - 1}};
    for (QPoint point : edge)
        if (picture.pixelColor(point) != QColor(Qt::black))
            return false;
    return true;
}

struct FocusRow {
    const char* name;
    bool inTitleWindow;
    const char* button;
    const char* other; // a control of the same window to move the focus to
};

class FocusFrame : public ReaderTest, public ::testing::WithParamInterface<FocusRow> {};

// The focus shows however it came, by a click, at start or by Tab.
TEST_P(FocusFrame, FramesTheFocusedButtonInBlack) {
    const FocusRow& row = GetParam();
    StartReader();
    if (!row.inTitleWindow)
        ContinueReading();
    QWidget* window = row.inTitleWindow ? static_cast<QWidget*>(&Title()) : &Main();
    auto* button = window->findChild<QPushButton*>(QString::fromLatin1(row.button));
    auto* other = window->findChild<QWidget*>(QString::fromLatin1(row.other));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(other, nullptr);
    other->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(FramedInBlack(button)) << "framed without the focus";
    button->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), button);
    EXPECT_TRUE(FramedInBlack(button));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, FocusFrame,
    ::testing::Values(FocusRow{"ContinueButton", true, "ContinueButton", "QuitButton"},
                      FocusRow{"QuitButton", true, "QuitButton", "ContinueButton"},
                      FocusRow{"NoteButton", false, "NoteButton", "ForButton"},
                      FocusRow{"ForButton", false, "ForButton", "NoteButton"},
                      FocusRow{"RevButton", false, "RevButton", "LatinTextBox"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReaderStyleArrow, TheMenuBarExtensionHasAnArrowToSee) {
    // Should the window ever be narrower than its menu items, the button that holds the rest
    // must show.
    ReaderStyle style;
    for (auto which : {QStyle::SP_ToolBarHorizontalExtensionButton,
                       QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QImage arrow = style.standardIcon(which).pixmap(16).toImage();
        ASSERT_FALSE(arrow.isNull()) << which;
        int drawn = 0;
        for (int y = 0; y < arrow.height(); ++y)
            for (int x = 0; x < arrow.width(); ++x)
                drawn += arrow.pixelColor(x, y).alpha() > 128 ? 1 : 0;
        EXPECT_GT(drawn, 10) << which;
    }
}

} // namespace
} // namespace quarvel::test
