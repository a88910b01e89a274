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

std::size_t ExpandVowelMarks(const char* text, std::size_t n, char* out) {
    // One pass from mark to mark: the C library finds the next mark, and the bytes before it are
    // copied behind what is written so far. Each mark takes the byte after it and leaves its
    // lengthened form when that byte is a lower-case vowel; a mark that is the last byte has
    // nothing to take and stays.
    char* o = out;
    const char* p = text;
    const char* const end = text + n;
    for (;;) {
        const auto* mark =
            static_cast<const char*>(std::memchr(p, '~', static_cast<std::size_t>(end - p)));
        const auto length = static_cast<std::size_t>((mark ? mark : end) - p);
        std::memcpy(o, p, length);
        o += length;
        if (mark == nullptr)
            break;
        if (mark + 1 == end) {
            *o++ = '~';
            break;
        }
        const char lengthened = Lengthened[static_cast<unsigned char>(mark[1])];
        *o = lengthened;
        o += lengthened != 0;
        p = mark + 2;
    }
    return static_cast<std::size_t>(o - out);
}

void ExpandVowelMarks(std::string& s) {
    if (s.find('~') == std::string::npos)
        return;
    std::string expanded(s.size(), '\0');
    expanded.resize(ExpandVowelMarks(s.data(), s.size(), expanded.data()));
    s.swap(expanded);
}

} // namespace quarvel
