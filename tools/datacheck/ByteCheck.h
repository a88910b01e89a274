// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Findings.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace quarvel::datacheck {

// Checks the raw bytes of a data file as they are read, block by block: a NUL byte, a byte that
// code page 1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) and a byte 26 with anything
// after it (the reader stops there) are faults, each reported at its line and column (a run of
// NUL bytes in a line once); lines that end in a bare LF or a bare CR give one warning per kind at
// the first such line. A file whose bytes above 127 all make UTF-8 characters, one at least, is
// a fault at the line of the first: it was written in UTF-8, which the reader shows wrongly.
// Lines are counted by the reader's rules.
class ByteCheck {
public:
    ByteCheck(std::string_view file, Findings& findings) : file_(file), findings_(findings) {}

    // Looks through the next bytes of the file.
    void Feed(std::string_view block);
    // Reports what only the end of the file tells.
    void Finish();

private:
    // The first line of a file ending with one kind of bare terminator, and how many do.
    struct BareEnds {
        std::size_t first = 0;
        std::size_t count = 0;
    };

    void EndLine(BareEnds* bare, std::size_t nextLineStart);
    void EndNulRun();
    void WarnBareEnds(const BareEnds& ends, const char* kind);
    // Follows the bytes above 127 through the UTF-8 sequences they would make.
    void TrackUtf8(unsigned char b, std::size_t column);
    void ReportUtf8();

    std::string file_;
    Findings& findings_;
    std::size_t offset_ = 0; // of the next byte fed
    std::size_t line_ = 1;
    std::size_t lineStart_ = 0;
    bool crPending_ = false;
    std::size_t nulColumn_ = 0; // of the run of NUL bytes going on, 0 for none
    std::size_t nulCount_ = 0;
    bool endSeen_ = false;
    std::size_t endLine_ = 0;
    std::size_t endColumn_ = 0;
    std::size_t afterEnd_ = 0;
    BareEnds bareLf_;
    BareEnds bareCr_;
    // The UTF-8 sequences: continuation bytes still due, whether a byte broke the rules, and the
    // first whole sequence with its line and column.
    int utf8Due_ = 0;
    bool notUtf8_ = false;
    std::string utf8First_;
    std::string utf8Current_;
    std::size_t utf8Line_ = 0;
    std::size_t utf8Column_ = 0;
    std::size_t utf8CurrentColumn_ = 0;
};

// Checks the bytes of a whole file held in memory, as ByteCheck does.
void CheckBytes(std::string_view file, std::string_view bytes, Findings& findings);

} // namespace quarvel::datacheck
