// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineReader.h"

#include "DataFileError.h"

#include <algorithm>
#include <cstring>

namespace quarvel {

namespace {

constexpr std::size_t BlockSize = 256 * 1024;
// A block read is looked through for a byte 26 a piece at a time, as the text is needed, so that
// the piece is still in the processor's nearest cache when it is searched next.
constexpr std::size_t PieceSize = 16 * 1024;
constexpr char EndOfText = 26;

// Whether every line end of the n bytes at p, which end with an LF, is a CR LF: each LF right
// after a CR, each CR right before an LF. With Count, the number of lines as well (npos when a
// line end is not a CR LF). The bytes are looked at in runs short enough for a count in one byte,
// which the compiler does in vector steps: a run of 510 bytes of CR LF lines holds at most 255
// LFs, and a count that overflows in any other run does not matter.
template <bool Count> std::size_t CrLfLines(const char* p, std::size_t n) {
    if (p[0] == '\n')
        return std::string::npos;
    constexpr std::size_t Run = 510;
    std::size_t lines = 0;
    for (std::size_t from = 1; from < n; from += Run) {
        const std::size_t to = std::min(n, from + Run);
        unsigned char odd = 0;
        unsigned char lf = 0;
        for (std::size_t i = from; i < to; ++i) {
            // All ones where the byte is an LF, or the byte before it a CR, but not both.
            odd |= static_cast<unsigned char>(-(p[i] == '\n')) ^
                   static_cast<unsigned char>(-(p[i - 1] == '\r'));
            if constexpr (Count)
                lf += static_cast<unsigned char>(p[i] == '\n');
        }
        if (odd != 0)
            return std::string::npos;
        lines += lf;
    }
    return lines;
}

// Whether no line of the n bytes at p, which end with an LF, is longer than limit: each stretch of
// limit / 2 bytes holds an LF, so that two LFs in a row are less than limit bytes apart. It may
// say no to lines within the limit, which are then taken one by one.
bool NoLineLonger(const char* p, std::size_t n, std::size_t limit) {
    const std::size_t step = limit / 2;
    if (step == 0)
        return false;
    for (std::size_t at = 0; at < n; at += step) {
        if (std::memchr(p + at, '\n', std::min(step, n - at)) == nullptr)
            return false;
    }
    return true;
}

} // namespace

LineReader::LineReader(Folder& folder, std::string name, LineLimit limit)
    : folder_(folder), name_(std::move(name)), limit_(limit), source_(folder.Open(name_)) {}

bool LineReader::Fill() {
    if (end_ < raw_)
        return Admit();
    if (eof_)
        return false;
    // The bytes not yet taken move to the front.
    if (pos_ > 0) {
        std::memmove(buf_.data(), buf_.data() + pos_, end_ - pos_);
        end_ -= pos_;
        base_ += pos_;
        cr_ = cr_ > pos_ ? cr_ - pos_ : 0;
        lf_ = lf_ > pos_ ? lf_ - pos_ : 0;
        pos_ = 0;
        raw_ = end_;
    }
    if (buf_.size() < end_ + BlockSize)
        buf_.resize(end_ + BlockSize);
    const std::size_t n = source_->Read(buf_.data() + end_, BlockSize);
    if (n == 0) {
        eof_ = true;
        return false;
    }
    raw_ = end_ + n;
    return Admit();
}

bool LineReader::Admit() {
    std::size_t n = std::min(PieceSize, raw_ - end_);
    // The text ends at a byte 26: nothing behind it is read.
    if (const void* eot = std::memchr(buf_.data() + end_, EndOfText, n)) {
        n = static_cast<std::size_t>(static_cast<const char*>(eot) - (buf_.data() + end_));
        raw_ = end_ + n;
        eof_ = true;
    }
    end_ += n;
    return n > 0;
}

std::size_t LineReader::Find(char c, std::size_t from, std::size_t& at) {
    if (at >= from && at < end_ && buf_[at] == c)
        return at;
    // Below a mark of none found that lies ahead, nothing is left to look through.
    const std::size_t start = std::max(at, from);
    const void* hit = std::memchr(buf_.data() + start, c, end_ - start);
    at = hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - buf_.data()) : end_;
    return at;
}

bool LineReader::AtEnd() {
    return pos_ == end_ && !Fill();
}

std::size_t LineReader::LineNumber() {
    return skipped_ ? CountLines(folder_, name_, lineStart_) + 1 : lines_;
}

void LineReader::TooLong() {
    const std::size_t line = skipped_ ? CountLines(folder_, name_, base_ + pos_) + 1 : lines_ + 1;
    throw DataFileError(name_, "line " + std::to_string(line) + " is longer than the reader " +
                                   limit_.use + " (at most " + std::to_string(limit_.bytes) +
                                   " bytes)");
}

std::string_view LineReader::NextLine() {
    if (AtEnd()) {
        const std::size_t lines = skipped_ ? CountLines(folder_, name_, base_ + end_) : lines_;
        throw DataFileError(name_, "the file ends too early: it has only " +
                                       std::to_string(lines) + " lines, and line " +
                                       std::to_string(lines + 1) + " was needed");
    }
    std::size_t scanned = pos_;
    for (;;) {
        std::size_t at = std::min(Find('\n', scanned, lf_), Find('\r', scanned, cr_));
        if (at < end_) {
            if (at - pos_ > limit_.bytes)
                TooLong();
            if (buf_[at] == '\r' && at + 1 == end_ && !eof_) {
                // The LF of a CR LF may be in the next piece, or the next block.
                const std::size_t base = base_;
                Fill();
                at -= base_ - base;
            }
            std::size_t next = at + 1;
            if (buf_[at] == '\r' && next < end_ && buf_[next] == '\n')
                ++next;
            std::string_view line(buf_.data() + pos_, at - pos_);
            lineStart_ = base_ + pos_;
            pos_ = next;
            ++lines_;
            return line;
        }
        if (end_ - pos_ > limit_.bytes)
            TooLong();
        const std::size_t have = end_ - pos_;
        if (!Fill()) {
            // The file's last line, without a line end.
            std::string_view line(buf_.data() + pos_, end_ - pos_);
            lineStart_ = base_ + pos_;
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
    skipped_ = true;
    // A line that begins with mark is a mark right after a CR or LF, or the current line's first
    // byte; the bytes between are looked through where they lie.
    std::size_t from = pos_;
    char before = '\n';
    for (;;) {
        while (from < end_) {
            const void* hit = std::memchr(buf_.data() + from, mark, end_ - from);
            if (hit == nullptr)
                break;
            const auto at = static_cast<std::size_t>(static_cast<const char*>(hit) - buf_.data());
            const char previous = at == from ? before : buf_[at - 1];
            if (previous == '\n' || previous == '\r') {
                pos_ = at;
                NextLine();
                return true;
            }
            before = mark;
            from = at + 1;
        }
        before = buf_[end_ - 1];
        pos_ = end_;
        if (!Fill())
            return false;
        from = pos_;
    }
}

std::size_t LineReader::AppendPlainLines(char mark, std::string& out, std::size_t most) {
    const char* const p = buf_.data() + pos_;
    std::size_t n = end_ - pos_;
    // The first line that begins with mark ends the lines to look at.
    for (std::size_t from = 0; from < n;) {
        const void* hit = std::memchr(p + from, mark, n - from);
        if (hit == nullptr)
            break;
        const auto at = static_cast<std::size_t>(static_cast<const char*>(hit) - p);
        if (at == 0 || p[at - 1] == '\n' || p[at - 1] == '\r') {
            n = at;
            break;
        }
        from = at + 1;
    }
    // Only whole lines: up to the last LF.
    while (n > 0 && p[n - 1] != '\n')
        --n;
    if (n == 0 || out.size() + n > most || !NoLineLonger(p, n, limit_.bytes))
        return std::string::npos;
    // After a skip, lines are counted from the file when a message needs their number.
    const std::size_t lines = skipped_ ? CrLfLines<false>(p, n) : CrLfLines<true>(p, n);
    if (lines == std::string::npos)
        return std::string::npos;
    std::size_t last = n - 1;
    while (last > 0 && p[last - 1] != '\n')
        --last;
    const std::size_t lastLine = out.size() + last;
    out.append(p, n);
    lines_ += lines;
    lineStart_ = base_ + pos_ + last;
    pos_ += n;
    return lastLine;
}

std::size_t CountLines(Folder& folder, const std::string& name, std::size_t upTo) {
    auto source = folder.Open(name);
    std::vector<char> buf(BlockSize);
    std::size_t lines = 0;
    std::size_t seen = 0;
    char last = '\n';
    bool ended = false;
    while (!ended && seen < upTo) {
        std::size_t n = source->Read(buf.data(), std::min(BlockSize, upTo - seen));
        ended = n == 0;
        for (std::size_t i = 0; i < n; ++i) {
            const char c = buf[i];
            if (c == EndOfText) {
                ended = true;
                break;
            }
            lines += c == '\r' || (c == '\n' && last != '\r');
            last = c;
        }
        seen += n;
    }
    if (ended && last != '\n' && last != '\r')
        ++lines;
    return lines;
}

} // namespace quarvel
