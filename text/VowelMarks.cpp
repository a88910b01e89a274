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

void ExpandVowelMarks(std::string& s) {
    std::size_t first = s.find('~');
    if (first == std::string::npos)
        return;
    // One left-to-right pass: each mark with a byte after it consumes that byte.
    char* d = s.data();
    const std::size_t n = s.size();
    std::size_t out = first;
    std::size_t in = first;
    while (in + 1 < n) {
        char c = d[in];
        if (c == '~') {
            char v = Lengthened[static_cast<unsigned char>(d[in + 1])];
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

} // namespace quarvel
