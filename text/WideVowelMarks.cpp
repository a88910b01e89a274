#include "WideVowelMarks.h"

#include <cstdint>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define QUARVEL_WIDE_VOWEL_MARKS 1
#include <immintrin.h>
#endif

namespace quarvel {

#ifdef QUARVEL_WIDE_VOWEL_MARKS

namespace {

// In text made of lines that end with CR LF, a mark right before a CR ends its line and stays.
template <bool Lines> bool EndsLine(char next) {
    return Lines && next == '\r';
}

// One mark or byte from in to out, for the steps that the sixteen-byte step leaves.
template <bool Lines>
inline void Step(char* d, std::size_t& in, std::size_t& out, const std::array<char, 256>& lengthened) {
    const char c = d[in];
    if (c == '~' && !EndsLine<Lines>(d[in + 1])) {
        const char v = lengthened[static_cast<unsigned char>(d[in + 1])];
        d[out] = v;
        out += v != 0;
        in += 2;
    } else {
        d[out++] = c;
        ++in;
    }
}

// For each set of kept bytes among eight, the positions of those bytes in order: the shuffle
// that packs them to the front, and how many there are.
struct Packing {
    std::array<std::uint64_t, 256> shuffle{};
    std::array<std::uint8_t, 256> count{};
};

constexpr Packing Packings = [] {
    Packing p;
    for (unsigned keep = 0; keep < 256; ++keep) {
        std::uint64_t shuffle = 0;
        unsigned n = 0;
        for (unsigned i = 0; i < 8; ++i)
            if (keep & (1u << i))
                shuffle |= std::uint64_t{i} << (8 * n++);
        p.shuffle[keep] = shuffle;
        p.count[keep] = static_cast<std::uint8_t>(n);
    }
    return p;
}();

// Sixteen bytes a step, while a byte follows the sixteen. A step whose marks all stand alone
// (no mark right after another) is done at once: each mark becomes the lengthened form of the
// byte after it, or goes when that byte is not a lower-case vowel, and the byte after it goes.
// Other steps are done one byte at a time. Writes never pass the bytes already read, so the
// rewrite stays in place.
template <bool Lines>
__attribute__((target("ssse3"))) std::size_t Wide(char* d, std::size_t n, std::size_t& from,
                                                  const std::array<char, 256>& lengthened) {
    const __m128i mark = _mm_set1_epi8('~');
    const __m128i lowNibble = _mm_set1_epi8(0x0F);
    const __m128i highNibble = _mm_set1_epi8(static_cast<char>(0xF0));
    // The lengthened vowels of bytes 0x60-0x6F and 0x70-0x7F, looked up by their low four bits;
    // no other byte is a lower-case vowel.
    const __m128i vowels6 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&lengthened[0x60]));
    const __m128i vowels7 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&lengthened[0x70]));
    // Kept in locals: the writes through d could otherwise alias them.
    std::size_t in = from;
    std::size_t out = in;
    // 1 when the first byte of this step was taken by a mark in the last place of the one before.
    unsigned taken = 0;
    while (in + 17 <= n) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + in));
        __m128i isMark = _mm_cmpeq_epi8(v, mark);
        unsigned marks = static_cast<unsigned>(_mm_movemask_epi8(isMark)) & ~taken;
        if ((marks | taken) == 0) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + out), v);
            in += 16;
            out += 16;
            continue;
        }
        if (marks & (marks >> 1)) {
            // A mark right after a mark: which of them act depends on those before.
            const std::size_t stop = in + 16;
            in += taken;
            while (in < stop)
                Step<Lines>(d, in, out, lengthened);
            taken = static_cast<unsigned>(in - stop);
            in = stop;
            continue;
        }
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + in + 1));
        const __m128i nibble = _mm_and_si128(next, lowNibble);
        const __m128i high = _mm_and_si128(next, highNibble);
        const __m128i vowel =
            _mm_or_si128(_mm_and_si128(_mm_shuffle_epi8(vowels6, nibble),
                                       _mm_cmpeq_epi8(high, _mm_set1_epi8(0x60))),
                         _mm_and_si128(_mm_shuffle_epi8(vowels7, nibble),
                                       _mm_cmpeq_epi8(high, _mm_set1_epi8(0x70))));
        const unsigned none = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_cmpeq_epi8(vowel, _mm_setzero_si128())));
        if constexpr (Lines) {
            // A mark before a line's CR ends its line and stays as it is.
            isMark = _mm_andnot_si128(_mm_cmpeq_epi8(next, _mm_set1_epi8('\r')), isMark);
            marks = static_cast<unsigned>(_mm_movemask_epi8(isMark)) & ~taken;
        }
        const unsigned keep = ~((marks << 1) | (marks & none) | taken) & 0xFFFF;
        const __m128i bytes =
            _mm_or_si128(_mm_and_si128(isMark, vowel), _mm_andnot_si128(isMark, v));
        const unsigned first8 = keep & 0xFF;
        const unsigned last8 = keep >> 8;
        const __m128i packed = _mm_shuffle_epi8(
            bytes,
            _mm_set_epi64x(static_cast<long long>(Packings.shuffle[last8] + 0x0808080808080808ULL),
                           static_cast<long long>(Packings.shuffle[first8])));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d + out), packed);
        out += Packings.count[first8];
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d + out), _mm_unpackhi_epi64(packed, packed));
        out += Packings.count[last8];
        // A mark in the last place takes the first byte of the next step.
        taken = marks >> 15;
        in += 16;
    }
    in += taken;
    from = in;
    return out;
}

} // namespace

bool HasWideVowelMarks() {
    static const bool has = __builtin_cpu_supports("ssse3");
    return has;
}

std::size_t ExpandVowelMarksWide(char* d, std::size_t n, std::size_t& in, bool lines,
                                 const std::array<char, 256>& lengthened) {
    if (!HasWideVowelMarks())
        return in;
    return lines ? Wide<true>(d, n, in, lengthened) : Wide<false>(d, n, in, lengthened);
}

#else

bool HasWideVowelMarks() {
    return false;
}

std::size_t ExpandVowelMarksWide(char*, std::size_t, std::size_t& in, bool,
                                 const std::array<char, 256>&) {
    return in;
}

#endif

} // namespace quarvel
