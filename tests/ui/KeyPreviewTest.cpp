// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyPreview.h"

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
