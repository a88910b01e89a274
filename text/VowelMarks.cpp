// SPDX-License-Identifier: GPL-3.0-or-later
#include "VowelMarks.h"

#include "WideVowelMarks.h"

#include <array>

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

// One left-to-right pass from the first mark: each mark with a byte after it takes that byte,
// and leaves its lengthened form when the byte is a lower-case vowel. The writes never pass the
// reads, so the rewrite stays in place. In text made of lines that end with CR LF (Lines), a mark
// right before a CR ends its line and stays.
//
// The wide steps of at most widest bytes go first, as far as they go, and single steps do the rest.
template <bool Lines> void Expand(std::string& s, std::size_t widest) {
    std::size_t in = s.find('~');
    if (in == std::string::npos)
        return;
    char* d = s.data();
    const std::size_t n = s.size();
    std::size_t out = ExpandVowelMarksWide(d, n, in, Lines, Lengthened, widest);
    while (in + 1 < n) {
        const char c = d[in];
        if (c == '~' && !(Lines && d[in + 1] == '\r')) {
            const char v = Lengthened[static_cast<unsigned char>(d[in + 1])];
            d[out] = v;
            out += v != 0;
            in += 2;
        } else {
            d[out++] = c;
            ++in;
        }
    }
    if (in < n)
        d[out++] = d[in]; // a last byte, a mark or not, has nothing after it to take
    s.resize(out);
}

} // namespace

void ExpandVowelMarks(std::string& s) {
    Expand<false>(s, 32);
}

void ExpandVowelMarksInLines(std::string& s) {
    Expand<true>(s, 32);
}

void ExpandVowelMarksSteps(std::string& s, bool lines, std::size_t widest) {
    if (lines)
        Expand<true>(s, widest);
    else
        Expand<false>(s, widest);
}

} // namespace quarvel
