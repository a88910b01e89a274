// ExpandVowelMarks against the step-by-step rule, and its wide steps against its plain ones, on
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
    // The plain steps, without the wide ones, and both in lines, where a mark before a CR stays.
    std::string plain = input;
    quarvel::ExpandVowelMarksPlain(plain, false);
    Require(plain == s, "the plain steps differ from the wide ones");
    std::string lines = input;
    std::string plainLines = input;
    quarvel::ExpandVowelMarksInLines(lines);
    quarvel::ExpandVowelMarksPlain(plainLines, true);
    Require(lines == plainLines, "in lines, the plain steps differ from the wide ones");
    Require(s.size() <= input.size(), "expansion made the text longer");
    std::size_t mark = s.find('~');
    Require(mark == std::string::npos || mark + 1 == s.size(), "a mark survived inside the text");
    return 0;
}
