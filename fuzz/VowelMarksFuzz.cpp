// SPDX-License-Identifier: GPL-3.0-or-later
// ExpandVowelMarks against the step-by-step rule, on any bytes.

#include "Reference.h"
#include "Require.h"
#include "VowelMarks.h"

#include <cstdint>
#include <string>

// Runs the core's in-place expansion and the reference's on the same bytes, and aborts on the
// first rule that fails.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quarvel::fuzzing::Require;
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::string s = input;
    quarvel::ExpandVowelMarks(s);
    Require(s == quarvel::reference::ExpandVowelMarks(input), "expansion differs from the rule");
    Require(s.size() <= input.size(), "expansion made the text longer");
    std::size_t mark = s.find('~');
    // The last byte may still be a mark, having no byte after it to replace: "a~" stays "a~".
    Require(mark == std::string::npos || mark + 1 == s.size(), "a mark survived inside the text");
    return 0;
}
