#include "VowelMarks.h"

#include <cstring>

namespace quarvel {

namespace {

// The circumflexed vowel for a lower-case vowel, or 0 for any other byte.
char Lengthened(char c) {
    switch (c) {
    case 'a':
        return '\xE2';
    case 'e':
        return '\xEA';
    case 'i':
        return '\xEE';
    case 'o':
        return '\xF4';
    case 'u':
        return '\xFB';
    default:
        return 0;
    }
}

} // namespace

void ExpandVowelMarks(std::string& s) {
    std::size_t first = s.find('~');
    if (first == std::string::npos)
        return;
    // One left-to-right pass: each mark with a byte after it consumes that byte; the runs
    // between marks move down as whole blocks.
    char* d = s.data();
    const std::size_t n = s.size();
    std::size_t out = first;
    std::size_t in = first;
    while (in < n) {
        if (in + 1 == n) {
            d[out++] = '~';
            break;
        }
        if (char v = Lengthened(d[in + 1]))
            d[out++] = v;
        in += 2;
        const void* mark = std::memchr(d + in, '~', n - in);
        std::size_t next = mark ? static_cast<std::size_t>(static_cast<const char*>(mark) - d) : n;
        std::memmove(d + out, d + in, next - in);
        out += next - in;
        in = next;
    }
    s.resize(out);
}

} // namespace quarvel
