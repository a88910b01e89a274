#include "VowelMarks.h"

#include "WideVowelMarks.h"

#include <array>
#include <bit>
#include <cstdint>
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

// The bytes of w that are marks, as the high bit of each such byte (w read from memory on a
// little-endian machine, so that its lowest byte is the first). Only the lowest bit set is exact:
// a byte above a mark may show as one too, so the caller takes the first and looks again.
std::uint64_t MarksIn(std::uint64_t w) {
    constexpr std::uint64_t Ones = 0x0101010101010101;
    constexpr std::uint64_t Highs = 0x8080808080808080;
    const std::uint64_t x = w ^ (Ones * '~');
    return (x - Ones) & ~x & Highs;
}

// One left-to-right pass from the first mark: each mark with a byte after it takes that byte,
// and leaves its lengthened form when the byte is a lower-case vowel. The writes never pass the
// reads, so the rewrite stays in place. In text made of lines that end with CR LF (Lines), a mark
// right before a CR ends its line and stays.
//
// With wide, the wide steps go first, as far as they go. Then, once eight or more bytes have gone,
// the bytes up to the next mark move eight at a time: a word is read, written eight places or more
// back, and the pass goes on at its first mark, or after it when it holds none. Until then, and
// near the end, one byte a step.
template <bool Lines> void Expand(std::string& s, bool wide) {
    std::size_t in = s.find('~');
    if (in == std::string::npos)
        return;
    char* d = s.data();
    const std::size_t n = s.size();
    std::size_t out = wide ? ExpandVowelMarksWide(d, n, in, Lines, Lengthened) : in;
    constexpr bool Words = std::endian::native == std::endian::little;
    for (;;) {
        if (Words && in - out >= 8 && n - in >= 9) {
            std::uint64_t w;
            std::memcpy(&w, d + in, 8);
            std::memcpy(d + out, &w, 8);
            const std::uint64_t marks = MarksIn(w);
            const std::size_t plain = marks == 0 ? 8 : std::countr_zero(marks) / 8;
            in += plain;
            out += plain;
            if (marks == 0)
                continue;
        } else if (in + 1 >= n) {
            break;
        }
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
    Expand<false>(s, true);
}

void ExpandVowelMarksInLines(std::string& s) {
    Expand<true>(s, true);
}

void ExpandVowelMarksPlain(std::string& s, bool lines) {
    if (lines)
        Expand<true>(s, false);
    else
        Expand<false>(s, false);
}

} // namespace quarvel
