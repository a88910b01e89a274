// SPDX-License-Identifier: GPL-3.0-or-later
#include "VowelMarks.h"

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

} // namespace

void ExpandVowelMarks(std::string& s) {
    // One left-to-right pass from the first mark: each mark with a byte after it takes that byte,
    // and leaves its lengthened form when the byte is a lower-case vowel. The writes never pass
    // the reads, so the rewrite stays in place.
    std::size_t in = s.find('~');
    if (in == std::string::npos)
        return;
    std::size_t out = in;
    while (in + 1 < s.size()) {
        if (s[in] == '~') {
            const char v = Lengthened[static_cast<unsigned char>(s[in + 1])];
            if (v != 0)
                s[out++] = v;
            in += 2;
        } else {
            s[out++] = s[in++];
        }
    }
    if (in < s.size())
        s[out++] = s[in]; // a last byte, a mark or not, has nothing after it to take
    s.resize(out);
}

} // namespace quarvel
