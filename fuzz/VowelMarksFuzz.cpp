// SPDX-License-Identifier: GPL-3.0-or-later
// ExpandVowelMarks against the step-by-step rule, and its wide steps against its single ones, on
// any bytes.

#include "Reference.h"
#include "Require.h"
#include "VowelMarks.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quarvel::fuzzing::Require;
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::string s = input;
    quarvel::ExpandVowelMarks(s);
    Require(s == quarvel::reference::ExpandVowelMarks(input), "expansion differs from the rule");
    // The single steps alone and the wide steps of 16 bytes against those of 32, and the same in
    // lines, where a mark before a CR stays.
    for (const bool lines : {false, true}) {
        std::string widest = input;
        if (lines)
            quarvel::ExpandVowelMarksInLines(widest);
        else
            widest = s;
        for (const std::size_t width : {std::size_t{16}, std::size_t{0}}) {
            std::string steps = input;
            quarvel::ExpandVowelMarksSteps(steps, lines, width);
            Require(steps == widest, "the steps of one width differ from those of another");
        }
    }
    Require(s.size() <= input.size(), "expansion made the text longer");
    std::size_t mark = s.find('~');
    Require(mark == std::string::npos || mark + 1 == s.size(), "a mark survived inside the text");
    return 0;
}
