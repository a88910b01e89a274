// SPDX-License-Identifier: GPL-3.0-or-later
// CleanWord against the letter rule, on any bytes.

#include "CleanWord.h"
#include "Reference.h"
#include "Require.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quarvel::fuzzing::Require;
    const std::string input(reinterpret_cast<const char*>(data), size);
    // CleanWord edits its argument in place, so the raw bytes stay in input for the reference to
    // clean on its own.
    std::string w = input;
    quarvel::CleanWord(w);
    Require(w == quarvel::reference::CleanWord(input), "cleaned word differs from the rule");
    // The second pass works on a copy, leaving w to compare against.
    std::string again = w;
    quarvel::CleanWord(again);
    Require(again == w, "cleaning a clean word changed it");
    return 0;
}
