// SPDX-License-Identifier: GPL-3.0-or-later
#include "ByteCheck.h"

#include <cstddef>
#include <string>

namespace quarvel::datacheck {

namespace {

constexpr char EndOfText = 26;

bool UndefinedIn1252(unsigned char b) {
    return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

std::string Hex(unsigned char b) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    return std::string("0x") + Digits[b >> 4] + Digits[b & 0xF];
}

// The first line of a file ending with one kind of bare terminator, and how many do.
struct BareEnds {
    std::size_t first = 0;
    std::size_t count = 0;

    void Add(std::size_t line) {
        if (count++ == 0)
            first = line;
    }
};

void WarnBareEnds(std::string_view file, const BareEnds& ends, const char* kind,
                  Findings& findings) {
    if (ends.count == 0)
        return;
    findings.Warn(file, ends.first,
                  std::string("line ends with a bare ") + kind +
                      "; the data files end their lines with CR LF (" + std::to_string(ends.count) +
                      (ends.count == 1 ? " line does" : " lines do") + " not)");
}

} // namespace

void CheckBytes(std::string_view file, std::string_view bytes, Findings& findings) {
    std::size_t line = 1;
    std::size_t lineStart = 0;
    bool endSeen = false;
    BareEnds bareLf;
    BareEnds bareCr;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        auto b = static_cast<unsigned char>(bytes[i]);
        std::size_t column = i - lineStart + 1;
        if (b == '\r' || b == '\n') {
            if (b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            else
                (b == '\r' ? bareCr : bareLf).Add(line);
            ++line;
            lineStart = i + 1;
        } else if (b == 0) {
            findings.Fault(file, line, "NUL byte at column " + std::to_string(column));
        } else if (UndefinedIn1252(b)) {
            findings.Fault(file, line,
                           "byte " + Hex(b) + " at column " + std::to_string(column) +
                               " is not defined in code page 1252");
        } else if (b == EndOfText && !endSeen) {
            endSeen = true;
            std::size_t after = bytes.size() - i - 1;
            if (after > 0)
                findings.Fault(file, line,
                               "byte 26 at column " + std::to_string(column) +
                                   " ends the text for the reader; the " + std::to_string(after) +
                                   (after == 1 ? " byte after it is" : " bytes after it are") +
                                   " never read");
        }
    }
    WarnBareEnds(file, bareLf, "LF", findings);
    WarnBareEnds(file, bareCr, "CR", findings);
}

} // namespace quarvel::datacheck
