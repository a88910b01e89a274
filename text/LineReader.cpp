#include "LineReader.h"

#include "DataFileError.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quarvel {

namespace {

constexpr std::size_t BlockSize = 256 * 1024;
constexpr char EndOfText = 26;
// Bytes kept free behind the data in the buffer, so that the line-end scan may read whole
// 16-byte groups past the last byte.
constexpr std::size_t Slack = 16;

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

// The first mark or end-of-text byte in [from, to), or to. Reads up to Slack bytes past to.
const char* FindMarkOrEnd(const char* from, const char* to, char mark) {
#if defined(__SSE2__)
    const __m128i marks = _mm_set1_epi8(mark);
    const __m128i eot = _mm_set1_epi8(EndOfText);
    auto hits = [&](const char* at) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        return static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, marks), _mm_cmpeq_epi8(v, eot))));
    };
    for (; to - from > 16; from += 32) {
        if (unsigned found = hits(from) | hits(from + 16) << 16; found != 0) {
            const char* at = from + __builtin_ctz(found);
            return at < to ? at : to;
        }
    }
    if (from < to) {
        if (unsigned found = hits(from); found != 0) {
            const char* at = from + __builtin_ctz(found);
            return at < to ? at : to;
        }
    }
    return to;
#else
    for (; from < to; ++from)
        if (*from == mark || *from == EndOfText)
            return from;
    return to;
#endif
}

} // namespace

LineReader::LineReader(Folder& folder, std::string name)
    : name_(std::move(name)), source_(folder.Open(name_)) {}

bool LineReader::Fill() {
    if (eof_)
        return false;
    if (pos_ > 0) {
        std::memmove(buf_.data(), buf_.data() + pos_, end_ - pos_);
        end_ -= pos_;
        pos_ = 0;
    }
    if (buf_.size() - end_ < BlockSize + Slack)
        buf_.resize(std::max(buf_.size() * 2, end_ + BlockSize + Slack));
    std::size_t n = source_->Read(buf_.data() + end_, buf_.size() - end_ - Slack);
    if (n == 0) {
        eof_ = true;
        return false;
    }
    end_ += n;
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
        const char* found = FindLineEnd(buf_.data() + scanned, buf_.data() + end_);
        if (found != buf_.data() + end_) {
            std::size_t at = static_cast<std::size_t>(found - buf_.data());
            if (*found == EndOfText) {
                // The text ends inside this line, which counts without a line end.
                end_ = at;
                eof_ = true;
                std::string_view line(buf_.data() + pos_, at - pos_);
                pos_ = at;
                ++lines_;
                return line;
            }
            if (*found == '\n') {
                std::string_view line(buf_.data() + pos_, at - pos_);
                pos_ = at + 1;
                ++lines_;
                return line;
            }
            if (at + 1 == end_ && !eof_) {
                // The LF of a CR LF may be in the next block.
                std::size_t start = pos_;
                Fill();
                at -= start;
            }
            std::string_view line(buf_.data() + pos_, at - pos_);
            pos_ = at + 1;
            if (pos_ < end_ && buf_[pos_] == '\n')
                ++pos_;
            ++lines_;
            return line;
        }
        // No line end in what is buffered: read on, or the file's last line ends here.
        std::size_t have = end_ - pos_;
        if (!Fill()) {
            std::string_view line(buf_.data() + pos_, end_ - pos_);
            pos_ = end_;
            ++lines_;
            return line;
        }
        scanned = pos_ + have;
    }
}

bool LineReader::SkipPast(char mark) {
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
        const char* base = buf_.data();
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
        // Keep the last byte: a mark at the start of the next block must see what precedes it.
        pos_ = end_ - 1;
        if (!Fill()) {
            pos_ = end_;
            return false;
        }
        from = pos_ + 1;
    }
}

} // namespace quarvel
