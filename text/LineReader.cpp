// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineReader.h"

#include "DataFileError.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__) || defined(__x86_64__)
#include <immintrin.h>
#endif

namespace quarvel {

namespace {

constexpr std::size_t BlockSize = 256 * 1024;
constexpr char EndOfText = 26;
// Bytes kept free behind the data in the buffer, so that the scans may read whole groups of
// bytes past the last one.
constexpr std::size_t Slack = 32;
// Each block is read to a place in the buffer whose distance from a cache line's start is that of
// its file offset: the kernel copies a block from the page cache several times slower when the
// two are out of step.
constexpr std::size_t LineSize = 64;

// The first CR, LF or end-of-text byte in [from, to), or to. Reads up to Slack bytes past to.
// The end-of-text byte is found here, when the lines reach it, rather than by a pass of its own
// over every block read.
const char* FindLineEnd(const char* from, const char* to) {
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i eot = _mm_set1_epi8(EndOfText);
    auto ends = [&](const char* at) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        __m128i hit = _mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf));
        return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(hit, _mm_cmpeq_epi8(v, eot))));
    };
    // Two groups at a time while both lie before to, then the last group alone.
    for (; to - from > 16; from += 32) {
        unsigned hits = ends(from) | ends(from + 16) << 16;
        if (hits != 0) {
            const char* at = from + __builtin_ctz(hits);
            return at < to ? at : to;
        }
    }
    if (from < to) {
        if (unsigned hits = ends(from); hits != 0) {
            const char* at = from + __builtin_ctz(hits);
            return at < to ? at : to;
        }
    }
    return to;
#else
    for (; from < to; ++from)
        if (*from == '\r' || *from == '\n' || *from == EndOfText)
            return from;
    return to;
#endif
}

// FindLineEnd for bytes shown in place: reads nothing past to.
const char* FindLineEndWithin(const char* from, const char* to) {
    if (to - from > static_cast<std::ptrdiff_t>(Slack)) {
        const char* safe = to - Slack;
        if (const char* at = FindLineEnd(from, safe); at != safe)
            return at;
        from = safe;
    }
    for (; from < to; ++from)
        if (*from == '\r' || *from == '\n' || *from == EndOfText)
            return from;
    return to;
}

// The first mark or end-of-text byte in [from, to), or to. Reads nothing past to, so that it may
// look through bytes shown in place.
#if defined(__x86_64__)
// The bytes of the 32 at `at` that are the mark or the end-of-text byte.
__attribute__((target("avx2"))) inline __m256i MarksOrEnd(const char* at, __m256i marks,
                                                          __m256i eot) {
    __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    return _mm256_or_si256(_mm256_cmpeq_epi8(v, marks), _mm256_cmpeq_epi8(v, eot));
}

__attribute__((target("avx2"))) const char* FindMarkOrEndWide(const char* from, const char* to,
                                                              char mark) {
    const __m256i marks = _mm256_set1_epi8(mark);
    const __m256i eot = _mm256_set1_epi8(EndOfText);
    // Sixty-four bytes a step while they lie before to, then thirty-two, then one at a time.
    for (; to - from >= 64; from += 64) {
        if (!_mm256_testz_si256(
                _mm256_or_si256(MarksOrEnd(from, marks, eot), MarksOrEnd(from + 32, marks, eot)),
                _mm256_set1_epi8(-1)))
            break;
    }
    for (; to - from >= 32; from += 32) {
        if (unsigned found =
                static_cast<unsigned>(_mm256_movemask_epi8(MarksOrEnd(from, marks, eot))))
            return from + __builtin_ctz(found);
    }
    for (; from < to; ++from)
        if (*from == mark || *from == EndOfText)
            return from;
    return to;
}
#endif

const char* FindMarkOrEnd(const char* from, const char* to, char mark) {
#if defined(__x86_64__)
    static const bool wide = __builtin_cpu_supports("avx2");
    if (wide)
        return FindMarkOrEndWide(from, to, mark);
#endif
    if (const void* hit = std::memchr(from, mark, static_cast<std::size_t>(to - from)))
        to = static_cast<const char*>(hit);
    if (const void* eot = std::memchr(from, EndOfText, static_cast<std::size_t>(to - from)))
        to = static_cast<const char*>(eot);
    return to;
}

} // namespace

LineReader::LineReader(Folder& folder, std::string name)
    : name_(std::move(name)), source_(folder.Open(name_)) {}

void LineReader::MakeRoom(std::size_t room) {
    // The bytes kept move to the front, so that they end where the next file offset belongs.
    const std::size_t keep = end_ - pos_;
    const std::size_t start = (offset_ - keep) % LineSize;
    if (size_ >= start + keep + room + Slack) {
        if (pos_ != start)
            std::memmove(buf_ + start, buf_ + pos_, keep);
    } else {
        const std::size_t size = std::max(size_ * 2, start + keep + room + Slack);
        auto storage = std::make_unique_for_overwrite<char[]>(size + LineSize);
        char* buf =
            storage.get() +
            (LineSize - reinterpret_cast<std::uintptr_t>(storage.get()) % LineSize) % LineSize;
        if (keep > 0)
            std::memcpy(buf + start, buf_ + pos_, keep);
        storage_ = std::move(storage);
        buf_ = buf;
        size_ = size;
    }
    pos_ = start;
    end_ = start + keep;
}

bool LineReader::Fill() {
    if (eof_)
        return false;
    MakeRoom(BlockSize);
    std::size_t n = source_->Read(buf_ + end_, size_ - end_ - Slack);
    if (n == 0) {
        eof_ = true;
        return false;
    }
    end_ += n;
    offset_ += n;
    return true;
}

bool LineReader::AtEnd() {
    for (;;) {
        if (pos_ < end_) {
            if (buf_[pos_] != EndOfText)
                return false;
            // The text ends here: nothing behind this byte is read.
            end_ = pos_;
            eof_ = true;
            return true;
        }
        if (!Fill())
            return true;
    }
}

std::string_view LineReader::NextLine() {
    if (AtEnd())
        throw DataFileError(name_, "the file ends too early: it has only " +
                                       std::to_string(lines_) + " lines, and line " +
                                       std::to_string(lines_ + 1) + " was needed");
    std::size_t scanned = pos_;
    for (;;) {
        const char* found = FindLineEnd(buf_ + scanned, buf_ + end_);
        if (found != buf_ + end_) {
            std::size_t at = static_cast<std::size_t>(found - buf_);
            if (*found == EndOfText) {
                // The text ends inside this line, which counts without a line end.
                end_ = at;
                eof_ = true;
                std::string_view line(buf_ + pos_, at - pos_);
                pos_ = at;
                ++lines_;
                return line;
            }
            if (*found == '\n') {
                std::string_view line(buf_ + pos_, at - pos_);
                pos_ = at + 1;
                ++lines_;
                return line;
            }
            if (at + 1 == end_ && !eof_) {
                // The LF of a CR LF may be in the next block.
                std::size_t before = pos_;
                Fill();
                at = at - before + pos_;
            }
            std::string_view line(buf_ + pos_, at - pos_);
            pos_ = at + 1;
            if (pos_ < end_ && buf_[pos_] == '\n')
                ++pos_;
            ++lines_;
            return line;
        }
        // No line end in what is buffered: read on, or the file's last line ends here.
        std::size_t have = end_ - pos_;
        if (!Fill()) {
            std::string_view line(buf_ + pos_, end_ - pos_);
            pos_ = end_;
            ++lines_;
            return line;
        }
        scanned = pos_ + have;
    }
}

bool LineReader::SkipPast(char mark) {
    // With nothing buffered, the current line begins the bytes the source may show.
    if (pos_ == end_ && !eof_) {
        if (std::string_view rest = source_->Unread(); !rest.empty())
            return SkipUnread(rest, '\n', mark);
    }
    if (AtEnd())
        return false;
    if (buf_[pos_] == mark) {
        NextLine();
        return true;
    }
    // A line that begins with mark is a mark right after a CR or LF; the bytes between are passed
    // over as they stand, without splitting them into lines.
    std::size_t from = pos_ + 1;
    for (;;) {
        const char* base = buf_;
        while (from < end_) {
            std::size_t at =
                static_cast<std::size_t>(FindMarkOrEnd(base + from, base + end_, mark) - base);
            if (at == end_)
                break;
            if (base[at] == EndOfText) {
                // The text ends before any such line.
                end_ = at;
                pos_ = at;
                eof_ = true;
                return false;
            }
            if (base[at - 1] == '\n' || base[at - 1] == '\r') {
                pos_ = at;
                NextLine();
                return true;
            }
            from = at + 1;
        }
        if (eof_) {
            pos_ = end_;
            return false;
        }
        // What follows is looked through where it lies when the source can show it.
        if (std::string_view rest = source_->Unread(); !rest.empty())
            return SkipUnread(rest, buf_[end_ - 1], mark);
        // Keep the last byte: a mark at the start of the next block must see what precedes it.
        pos_ = end_ - 1;
        if (!Fill()) {
            pos_ = end_;
            return false;
        }
        from = pos_ + 1;
    }
}

bool LineReader::SkipUnread(std::string_view rest, char before, char mark) {
    // Everything buffered has been passed over.
    pos_ = end_;
    const char* base = rest.data();
    const char* end = base + rest.size();
    for (const char* at = base; (at = FindMarkOrEnd(at, end, mark)) != end; ++at) {
        if (*at == EndOfText)
            break;
        const char previous = at == base ? before : at[-1];
        if (previous == '\n' || previous == '\r') {
            // Only the line that begins here is taken into the buffer, with its line end and,
            // after a CR, the byte that shows whether an LF belongs to it; reading goes on behind.
            const char* line = FindLineEndWithin(at, end);
            if (line != end)
                line += 1 + (*line == '\r' && line + 1 != end);
            const std::size_t passed = static_cast<std::size_t>(at - base);
            const std::size_t taken = static_cast<std::size_t>(line - at);
            offset_ += passed;
            MakeRoom(taken);
            std::memcpy(buf_ + end_, at, taken);
            end_ += taken;
            offset_ += taken;
            source_->PassOver(passed + taken);
            NextLine();
            return true;
        }
    }
    // No such line before the text ends; nothing behind what was shown is read.
    source_->PassOver(rest.size());
    offset_ += rest.size();
    eof_ = true;
    return false;
}

} // namespace quarvel
