// SPDX-License-Identifier: GPL-3.0-or-later
#include "ByteCheck.h"

#include "GoodData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::string_literals;

namespace quarvel::datacheck {
namespace {

// Checks the findings made from the raw bytes of a data file: bytes the code page leaves
// undefined, NUL bytes, an early byte 26, UTF-8 text and line ends other than CR LF. Each row goes
// through CheckBytes in one piece and then through ByteCheck in small blocks, and both must give
// the same report lines. A last test keeps warnings apart from faults.
struct ByteRow {
    const char* name;
    // A std::string made with the s suffix where it holds NUL bytes, as a plain literal would end
    // at the first of them.
    std::string bytes;
    std::vector<std::string> expected;
};

// Columns count bytes from 1, and a run of NUL bytes is one finding: in "a", three NULs, "b", NUL
// the run starts at column 2 and the single one is at column 6. Line-end warnings come once for
// each kind, at its first line, with the number of such lines. UTF-8 is judged over the whole
// file, so "\xC3\xA9" passes when a lone "\xE9" follows later.
TEST(ByteCheck, ReportsEachBadByteAtItsLineAndColumn) {
    const std::vector<ByteRow> rows = {
        {"clean CR LF lines", "arma\r\ncano\r\n", {}},
        {"last line without terminator", "arma\r\ncano", {}},
        {"defined high bytes", "\x80 \x8E \x9F \xE2 \xFF\r\n", {}},
        {"undefined 0x81",
         "ok\r\nx\x81y\r\n",
         {"qualex.txt:2: byte 0x81 at column 2 is not defined in code page 1252"}},
        {"undefined 0x8D",
         "\x8D\r\n",
         {"qualex.txt:1: byte 0x8D at column 1 is not defined in code page 1252"}},
        {"undefined 0x8F",
         "ab\x8F",
         {"qualex.txt:1: byte 0x8F at column 3 is not defined in code page 1252"}},
        {"undefined 0x90",
         "\r\n\r\n\x90\r\n",
         {"qualex.txt:3: byte 0x90 at column 1 is not defined in code page 1252"}},
        {"undefined 0x9D twice",
         "\x9D\x9D\r\n",
         {"qualex.txt:1: byte 0x9D at column 1 is not defined in code page 1252",
          "qualex.txt:1: byte 0x9D at column 2 is not defined in code page 1252"}},
        {"NUL byte", "a\0b\r\n"s, {"qualex.txt:1: NUL byte at column 2"}},
        {"a run of NUL bytes, once a line",
         "a\0\0\0b\0\r\n\0\0"s,
         {"qualex.txt:1: 3 NUL bytes from column 2", "qualex.txt:1: NUL byte at column 6",
          "qualex.txt:2: 2 NUL bytes from column 1"}},
        {"byte 26 before the end",
         "a\r\n\x1A"
         "b\r\n",
         {"qualex.txt:2: byte 26 at column 1 ends the text for the reader; the 3 bytes after it "
          "are never read"}},
        {"byte 26 with one byte after it",
         "a\x1A"
         "b",
         {"qualex.txt:1: byte 26 at column 2 ends the text for the reader; the 1 byte after it is "
          "never read"}},
        {"byte 26 as the last byte", "a\r\n\x1A", {}},
        {"written in UTF-8",
         "f~ilius\r\nsal\xC5\xABtem \xE2\x80\x98x\xE2\x80\x99\r\n",
         {"qualex.txt:2: the file is written in UTF-8 (the bytes \"\\xC5\\xAB\" at column 4 are one "
          "character), not in code page 1252, which the reader reads and would show them as two; "
          "convert it with: quarvel-import --convert qualex.txt"}},
        {"code page 1252 that only looks like UTF-8 in part", "Caf\xC3\xA9 \xE9t\xE9\r\n", {}},
        {"a UTF-8 sequence cut short by the end", "ab\xC5", {}},
        {"bare LF",
         "a\nb\nc\r\n",
         {"qualex.txt:1: warning: line ends with a bare LF; the data files end their lines with "
          "CR LF (2 lines do not)"}},
        {"bare CR",
         "a\r\nb\rc",
         {"qualex.txt:2: warning: line ends with a bare CR; the data files end their lines with "
          "CR LF (1 line does not)"}},
        {"lines counted by the reader's rules",
         "a\rb\nc\r\nd\x90",
         {"qualex.txt:1: warning: line ends with a bare CR; the data files end their lines with "
          "CR LF (1 line does not)",
          "qualex.txt:2: warning: line ends with a bare LF; the data files end their lines with "
          "CR LF (1 line does not)",
          "qualex.txt:4: byte 0x90 at column 2 is not defined in code page 1252"}},
    };
    for (const ByteRow& row : rows) {
        SCOPED_TRACE(row.name);
        Findings findings;
        CheckBytes("qualex.txt", row.bytes, findings);
        EXPECT_EQ(testing::ReportLines(findings), row.expected);
        // Read in blocks of any size, the bytes give the same report: a CR LF, a run of NUL
        // bytes or a byte 26 across two blocks included.
        for (std::size_t size = 1; size <= 3; ++size) {
            // New for each block size, because findings add up and would otherwise repeat those of
            // the size before.
            Findings fed;
            ByteCheck check("qualex.txt", fed);
            // The last block may be shorter, as substr stops at the end: 7 bytes in blocks of 3
            // are fed as 3, 3 and 1.
            for (std::size_t at = 0; at < row.bytes.size(); at += size)
                check.Feed(std::string_view(row.bytes).substr(at, size));
            // Has to follow the last block and precede the look at the findings: how many bytes
            // come after a byte 26, or how many lines lack CR LF, is settled only at the end.
            check.Finish();
            EXPECT_EQ(testing::ReportLines(fed), row.expected) << "blocks of " << size;
        }
    }
}

// One bare LF and one bare CR are different kinds, so they make two findings, neither of which
// counts as a fault.
TEST(ByteCheck, WarningsAreNotFaults) {
    Findings findings;
    CheckBytes("preface.doc", "a\nb\rc\r\n", findings);
    EXPECT_EQ(findings.All().size(), 2u);
    EXPECT_EQ(findings.FaultCount(), 0u);
}

} // namespace
} // namespace quarvel::datacheck
