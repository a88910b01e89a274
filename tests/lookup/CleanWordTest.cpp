// SPDX-License-Identifier: GPL-3.0-or-later
#include "CleanWord.h"

#include <gtest/gtest.h>

namespace quarvel {
namespace {

TEST(CleanWord, KeepsOnlyLettersInLowerCase) {
    const std::pair<std::string, std::string> rows[] = {
        {"", ""},
        {"roma", "roma"},
        {"Romam, ", "romam"},
        {"AZaz", "azaz"},
        {"@[`{", ""}, // the neighbours of A-Z and a-z
        {"populus Romanus", "populusromanus"},
        {"arma\r\nvirumque", "armavirumque"},
        {"1234 .,;:!?'-", ""},
        {"r~oma", "roma"},
        {"c\xE6sar \xC9t\xE2", "csart"}, // bytes above 127 dropped, neighbours close up
        {std::string("a\0b", 3), "ab"},
        {"\tQuid?\t", "quid"},
    };
    for (const auto& [in, out] : rows) {
        std::string w = in;
        CleanWord(w);
        EXPECT_EQ(w, out) << '"' << in << '"';
    }
}

} // namespace
} // namespace quarvel
