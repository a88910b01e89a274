// SPDX-License-Identifier: GPL-3.0-or-later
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
inline void Step(char* d, std::size_t& in, std::size_t& out,
                 const std::array<char, 256>& lengthened) {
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

// Thirty-two bytes a step, while a byte follows the thirty-two: Wide16 below on both halves of
// the processor's 32-byte registers at once, the halves packed eight bytes at a time as there.
// Moves in and out on.
template <bool Lines>
__attribute__((target("avx2"))) void Wide32(char* d, std::size_t n, std::size_t& inOut,
                                            std::size_t& outOut,
                                            const std::array<char, 256>& lengthened) {
    const __m256i mark = _mm256_set1_epi8('~');
    const __m256i lowNibble = _mm256_set1_epi8(0x0F);
    const __m256i highNibble = _mm256_set1_epi8(static_cast<char>(0xF0));
    const __m256i vowels6 = _mm256_broadcastsi128_si256(
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(&lengthened[0x60])));
    const __m256i vowels7 = _mm256_broadcastsi128_si256(
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(&lengthened[0x70])));
    std::size_t in = inOut;
    std::size_t out = outOut;
    std::uint32_t taken = 0;
    while (in + 33 <= n) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + in));
        __m256i isMark = _mm256_cmpeq_epi8(v, mark);
        std::uint32_t marks = static_cast<std::uint32_t>(_mm256_movemask_epi8(isMark)) & ~taken;
        if ((marks | taken) == 0) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + out), v);
            in += 32;
            out += 32;
            continue;
        }
        if (marks & (marks >> 1)) {
            const std::size_t stop = in + 32;
            in += taken;
            while (in < stop)
                Step<Lines>(d, in, out, lengthened);
            taken = static_cast<std::uint32_t>(in - stop);
            in = stop;
            continue;
        }
        const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + in + 1));
        const __m256i nibble = _mm256_and_si256(next, lowNibble);
        const __m256i high = _mm256_and_si256(next, highNibble);
        const __m256i vowel =
            _mm256_or_si256(_mm256_and_si256(_mm256_shuffle_epi8(vowels6, nibble),
                                             _mm256_cmpeq_epi8(high, _mm256_set1_epi8(0x60))),
                            _mm256_and_si256(_mm256_shuffle_epi8(vowels7, nibble),
                                             _mm256_cmpeq_epi8(high, _mm256_set1_epi8(0x70))));
        const std::uint32_t none = static_cast<std::uint32_t>(
            _mm256_movemask_epi8(_mm256_cmpeq_epi8(vowel, _mm256_setzero_si256())));
        if constexpr (Lines) {
            isMark = _mm256_andnot_si256(_mm256_cmpeq_epi8(next, _mm256_set1_epi8('\r')), isMark);
            marks = static_cast<std::uint32_t>(_mm256_movemask_epi8(isMark)) & ~taken;
        }
        const std::uint32_t keep = ~((marks << 1) | (marks & none) | taken);
        const __m256i bytes =
            _mm256_or_si256(_mm256_and_si256(isMark, vowel), _mm256_andnot_si256(isMark, v));
        // The byte shuffle stays within each half: the second eight of a half are 8 to 15.
        const unsigned k0 = keep & 0xFF, k1 = (keep >> 8) & 0xFF;
        const unsigned k2 = (keep >> 16) & 0xFF, k3 = keep >> 24;
        constexpr std::uint64_t Second = 0x0808080808080808ULL;
        const __m256i packed = _mm256_shuffle_epi8(
            bytes, _mm256_set_epi64x(static_cast<long long>(Packings.shuffle[k3] + Second),
                                     static_cast<long long>(Packings.shuffle[k2]),
                                     static_cast<long long>(Packings.shuffle[k1] + Second),
                                     static_cast<long long>(Packings.shuffle[k0])));
        const __m128i low = _mm256_castsi256_si128(packed);
        const __m128i upper = _mm256_extracti128_si256(packed, 1);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d + out), low);
        out += Packings.count[k0];
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d + out), _mm_unpackhi_epi64(low, low));
        out += Packings.count[k1];
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d + out), upper);
        out += Packings.count[k2];
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d + out), _mm_unpackhi_epi64(upper, upper));
        out += Packings.count[k3];
        taken = marks >> 31;
        in += 32;
    }
    inOut = in + taken;
    outOut = out;
}

// Sixteen bytes a step, while a byte follows the sixteen. A step whose marks all stand alone
// (no mark right after another) is done at once: each mark becomes the lengthened form of the
// byte after it, or goes when that byte is not a lower-case vowel, and the byte after it goes.
// Other steps are done one byte at a time. Writes never pass the bytes already read, so the
// rewrite stays in place. Moves in and out on.
template <bool Lines>
__attribute__((target("ssse3"))) void Wide16(char* d, std::size_t n, std::size_t& from,
                                             std::size_t& to,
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
    std::size_t out = to;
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
        const unsigned none =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(vowel, _mm_setzero_si128())));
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
    from = in + taken;
    to = out;
}

} // namespace

bool HasWideVowelMarks() {
    static const bool has = __builtin_cpu_supports("ssse3");
    return has;
}

std::size_t ExpandVowelMarksWide(char* d, std::size_t n, std::size_t& in, bool lines,
                                 const std::array<char, 256>& lengthened, std::size_t widest) {
    std::size_t out = in;
    if (!HasWideVowelMarks() || widest < 16)
        return out;
    // Thirty-two bytes a step where the processor has AVX2, then sixteen.
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2 && widest >= 32) {
        if (lines)
            Wide32<true>(d, n, in, out, lengthened);
        else
            Wide32<false>(d, n, in, out, lengthened);
    }
    if (lines)
        Wide16<true>(d, n, in, out, lengthened);
    else
        Wide16<false>(d, n, in, out, lengthened);
    return out;
}

#else

bool HasWideVowelMarks() {
    return false;
}

std::size_t ExpandVowelMarksWide(char*, std::size_t, std::size_t& in, bool,
                                 const std::array<char, 256>&, std::size_t) {
    return in;
}

#endif

} // namespace quarvel
