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

// The bytes between two marks are moved as one piece of this size when they are no more and
// the text has that many left: a copy whose length is the same every time costs a few
// instructions, where one of a varying length takes a different way through the C library for
// each length.
constexpr std::size_t Piece = 16;

} // namespace

void AppendExpanded(std::string& out, std::string_view text) {
    // One pass from mark to mark: the C library finds the next mark, the bytes before it are
    // copied behind what is written so far. Each mark takes the byte after it and leaves its
    // lengthened form when that byte is a lower-case vowel; a mark that is the last byte has
    // nothing to take and stays. The expansion is never longer than the text; out has a piece's
    // room beyond it.
    const std::size_t start = out.size();
    out.resize(start + text.size() + Piece);
    char* o = out.data() + start;
    const char* p = text.data();
    const char* const end = p + text.size();
    for (;;) {
        const auto* mark =
            static_cast<const char*>(std::memchr(p, '~', static_cast<std::size_t>(end - p)));
        const auto length = static_cast<std::size_t>((mark ? mark : end) - p);
        if (length <= Piece && static_cast<std::size_t>(end - p) >= Piece)
            std::memcpy(o, p, Piece);
        else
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
    out.resize(static_cast<std::size_t>(o - out.data()));
}

void ExpandVowelMarks(std::string& s) {
    if (s.find('~') == std::string::npos)
        return;
    std::string expanded;
    expanded.reserve(s.size() + Piece);
    AppendExpanded(expanded, s);
    s.swap(expanded);
}

} // namespace quarvel
