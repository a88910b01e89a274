// SPDX-License-Identifier: GPL-3.0-or-later
#include "VowelMarks.h"

#include <array>
#include <cstring>

namespace quarvel {

namespace {

// The circumflexed vowel for each lower-case vowel, 0 for every other byte.
constexpr std::array<char, 256> Lengthened = [] {
    std::array<char, 256> table{};
    table['a'] = '\xE2';
    table['e'] = '\xEA';
    table['i'] = '\xEE';
    table['o'] = '\xF4';
    table['u'] = '\xFB';
    return table;
}();

} // namespace

std::size_t ExpandVowelMarks(char* s, std::size_t n) {
    // One pass from mark to mark: the C library finds the next mark and moves the bytes before
    // it down over the gap that the marks so far have left. Each mark takes the byte after it and
    // leaves its lengthened form when that byte is a lower-case vowel; a mark that is the last
    // byte has nothing to take and stays. The writes never pass the reads.
    char* const end = s + n;
    char* mark = static_cast<char*>(std::memchr(s, '~', n));
    char* out = mark;
    while (mark != nullptr && mark + 1 < end) {
        const char lengthened = Lengthened[static_cast<unsigned char>(mark[1])];
        *out = lengthened;
        out += lengthened != 0;
        char* const run = mark + 2;
        mark = static_cast<char*>(std::memchr(run, '~', static_cast<std::size_t>(end - run)));
        const std::size_t length = static_cast<std::size_t>((mark ? mark : end) - run);
        std::memmove(out, run, length);
        out += length;
    }
    if (mark == nullptr)
        return out == nullptr ? n : static_cast<std::size_t>(out - s);
    *out = '~'; // the last byte, a mark with nothing after it
    return static_cast<std::size_t>(out + 1 - s);
}

void ExpandVowelMarks(std::string& s) {
    s.resize(ExpandVowelMarks(s.data(), s.size()));
}

} // namespace quarvel
