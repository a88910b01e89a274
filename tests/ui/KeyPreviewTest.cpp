// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyPreview.h"

#include <QLineEdit>
#include <QWidget>
#include <QWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace quarvel {
namespace {

TEST(KeyPreview, OnlyF5HasTheLanguageKeyCode) {
    EXPECT_EQ(VirtualKeyCode(Qt::Key_F5), 116);
    // Every character key and every special key of the toolkit other than F5 gives 0, so no other
    // key can switch the language ("t" is 116 as a character).
    for (int key = 0; key <= 0x10FFFF; ++key)
        ASSERT_EQ(VirtualKeyCode(key), 0) << "character key " << key;
    for (int key = Qt::Key_Escape; key <= Qt::Key_Escape + 0xFFFF; ++key) {
        if (key != Qt::Key_F5) {
            ASSERT_EQ(VirtualKeyCode(key), 0) << "special key " << key;
        }
    }
}

// A window made hidden gets its native window only when shown; the preview reports each key once
// from then on, and again once the native window is made anew, with a focused control inside.
TEST(KeyPreview, ReportsEachKeyOnceFromTheNativeWindowWhenItIsMadeAndMadeAnew) {
    struct Window : QWidget {
        using QWidget::destroy;
    } window;
    auto* field = new QLineEdit(&window);
    KeyPreview preview(window);
    QSignalSpy keys(&preview, &KeyPreview::keyDown);
    EXPECT_EQ(window.windowHandle(), nullptr) << "the native window was made before it was shown";

    window.show();
    field->setFocus();
    ASSERT_NE(window.windowHandle(), nullptr);
    QTest::keyClick(window.windowHandle(), Qt::Key_F5);
    ASSERT_EQ(keys.count(), 1);
    EXPECT_EQ(keys.at(0).at(0).toInt(), 116);

    window.hide();
    window.destroy();
    ASSERT_EQ(window.windowHandle(), nullptr);
    window.show();
    field->setFocus();
    ASSERT_NE(window.windowHandle(), nullptr);
    QTest::keyClick(window.windowHandle(), Qt::Key_A);
    ASSERT_EQ(keys.count(), 2);
    EXPECT_EQ(keys.at(1).at(0).toInt(), 0);
}

struct ModifierRow {
    const char* name;
    Qt::KeyboardModifiers modifiers;
    int state;
};

class ModifierStates : public ::testing::TestWithParam<ModifierRow> {};

TEST_P(ModifierStates, AreShiftOneCtrlTwoAltFour) {
    EXPECT_EQ(ModifierState(GetParam().modifiers), GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ModifierStates,
    ::testing::Values(
        ModifierRow{"None", Qt::NoModifier, 0}, ModifierRow{"Shift", Qt::ShiftModifier, 1},
        ModifierRow{"Ctrl", Qt::ControlModifier, 2}, ModifierRow{"Alt", Qt::AltModifier, 4},
        ModifierRow{"AllThree", Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, 7},
        ModifierRow{"KeypadIsNoModifier", Qt::KeypadModifier, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quarvel
