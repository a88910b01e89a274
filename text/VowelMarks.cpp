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
    // One left-to-right pass from the first mark: each mark with a byte after it takes that byte,
    // and leaves its lengthened form when the byte is a lower-case vowel. The writes never pass
    // the reads, so the rewrite stays in place.
    const void* first = std::memchr(s, '~', n);
    if (first == nullptr)
        return n;
    std::size_t in = static_cast<std::size_t>(static_cast<const char*>(first) - s);
    std::size_t out = in;
    while (in + 1 < n) {
        const char c = s[in];
        if (c == '~') {
            const char v = Lengthened[static_cast<unsigned char>(s[in + 1])];
            s[out] = v;
            out += v != 0;
            in += 2;
        } else {
            s[out++] = c;
            ++in;
        }
    }
    if (in < n)
        s[out++] = s[in]; // a last byte, a mark or not, has nothing after it to take
    return out;
}

void ExpandVowelMarks(std::string& s) {
    s.resize(ExpandVowelMarks(s.data(), s.size()));
}

} // namespace quarvel
