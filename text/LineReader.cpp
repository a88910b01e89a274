// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineReader.h"

#include "DataFileError.h"

#include <algorithm>
#include <cstring>

namespace quarvel {

namespace {

constexpr std::size_t BlockSize = 256 * 1024;
constexpr char EndOfText = 26;
// The first read after a seek: a page or two, for the few lines usually wanted there.
constexpr std::size_t SeekRead = 8 * 1024;

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

} // namespace

LineReader::LineReader(Folder& folder, std::string name, LineLimit limit)
    : folder_(folder), name_(std::move(name)), limit_(limit), source_(folder.Open(name_)),
      buf_(std::make_unique_for_overwrite<char[]>(BlockSize)), size_(BlockSize),
      nextRead_(BlockSize) {}

bool LineReader::Fill() {
    if (ended_)
        return false;
    // The bytes not yet taken move to the front; the buffer grows only for a line held that
    // fills it.
    std::memmove(buf_.get(), buf_.get() + pos_, end_ - pos_);
    offset_ += pos_;
    end_ -= pos_;
    pos_ = 0;
    if (end_ == size_) {
        auto larger = std::make_unique_for_overwrite<char[]>(size_ * 2);
        std::memcpy(larger.get(), buf_.get(), end_);
        buf_ = std::move(larger);
        size_ *= 2;
    }
    char* const read = buf_.get() + end_;
    std::size_t n = source_->Read(read, std::min(size_ - end_, nextRead_));
    nextRead_ = std::min(nextRead_ * 2, BlockSize);
    // The text ends at the end of the file or at a byte 26; nothing behind it is read.
    if (const void* eot = std::memchr(read, EndOfText, n)) {
        n = static_cast<std::size_t>(static_cast<const char*>(eot) - read);
        ended_ = true;
    }
    ended_ = ended_ || n == 0;
    end_ += n;
    return n > 0;
}

std::size_t LineReader::FindLineEnd(std::size_t from) {
    // The C library's memchr for each of the two bytes, within a stretch that doubles until one
    // of them is in it: a line costs in proportion to its length, whichever ends the file uses.
    // While lines end in an LF (alone or after a CR), the LF is looked for in all the bytes
    // buffered at once, as it stops the search where it stands; after a bare CR, whose file may
    // have no LF at all, from a short stretch on.
    const char* const p = buf_.get();
    for (std::size_t stretch = lfEnds_ ? end_ - from : 128; from < end_;
         from += stretch, stretch *= 2) {
        const std::size_t n = std::min(stretch, end_ - from);
        const void* lf = std::memchr(p + from, '\n', n);
        const std::size_t before = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - p) - from : n;
        if (const void* cr = std::memchr(p + from, '\r', before)) {
            const auto at = static_cast<std::size_t>(static_cast<const char*>(cr) - p);
            lfEnds_ = at + 1 < end_ && p[at + 1] == '\n';
            return at;
        }
        if (lf) {
            lfEnds_ = true;
            return from + before;
        }
    }
    return end_;
}

std::string_view LineReader::TakeLine(bool hold) {
    lineStart_ = offset_ + pos_;
    // The bytes of the line looked through so far, none a line end.
    std::size_t length = 0;
    for (;;) {
        const std::size_t at = FindLineEnd(pos_ + length);
        length = at - pos_;
        if (hold && length > limit_.bytes)
            TooLong();
        // The line ends among the bytes buffered, unless its end is a CR that is the last of
        // them, whose LF may come with the next read.
        if (at < end_ && (buf_[at] == '\n' || at + 1 < end_))
            break;
        if (!hold) {
            pos_ = at;
            length = 0;
        }
        if (!Fill())
            break;
    }
    std::string_view line(buf_.get() + pos_, length);
    pos_ += length;
    if (pos_ < end_ && buf_[pos_++] == '\r' && pos_ < end_ && buf_[pos_] == '\n')
        ++pos_;
    ++lines_;
    return line;
}

std::string_view LineReader::NextLine() {
    if (AtEnd()) {
        const std::size_t lines = counted_ ? lines_ : CountLines(folder_, name_, offset_ + end_);
        throw DataFileError(name_, "the file ends too early: it has only " +
                                       std::to_string(lines) + " lines, and line " +
                                       std::to_string(lines + 1) + " was needed");
    }
    return TakeLine(true);
}

bool LineReader::SkipTo(char mark) {
    // A line that begins with mark is the current one, or has a mark right after a line end;
    // the bytes between are looked through for the mark where they lie.
    char before = '\n';
    while (!AtEnd()) {
        const char* const p = buf_.get();
        for (std::size_t at = pos_; at < end_; ++at) {
            const void* hit = std::memchr(p + at, mark, end_ - at);
            if (hit == nullptr)
                break;
            at = static_cast<std::size_t>(static_cast<const char*>(hit) - p);
            if (IsLineEnd(at == pos_ ? before : p[at - 1])) {
                counted_ = counted_ && at == pos_;
                pos_ = at;
                return true;
            }
        }
        counted_ = false;
        before = p[end_ - 1];
        pos_ = end_;
    }
    return false;
}

void LineReader::SkipLine() {
    if (!AtEnd())
        TakeLine(false);
}

bool LineReader::SkipPast(char mark) {
    if (!SkipTo(mark))
        return false;
    TakeLine(false);
    return true;
}

std::size_t LineReader::LineNumber() {
    return counted_ ? lines_ : CountLines(folder_, name_, lineStart_) + 1;
}

bool LineReader::Changed() {
    return source_->Changed();
}

bool LineReader::SeekTo(std::size_t offset) {
    if (!source_->Seek(offset))
        return false;
    offset_ = lineStart_ = offset;
    pos_ = end_ = 0;
    ended_ = false;
    nextRead_ = SeekRead;
    lines_ = 0;
    counted_ = offset == 0;
    return true;
}

void LineReader::TooLong() {
    // The line being taken, not yet counted.
    const std::size_t line = counted_ ? lines_ + 1 : CountLines(folder_, name_, lineStart_) + 1;
    throw DataFileError(name_, "line " + std::to_string(line) +
                                   " is longer than the reader " + limit_.use + " (at most " +
                                   std::to_string(limit_.bytes) + " bytes)");
}

std::size_t CountLines(Folder& folder, const std::string& name, std::size_t upTo) {
    LineReader file(folder, name, LineLimit{0, "reads"});
    std::size_t lines = 0;
    while (file.offset_ + file.pos_ < upTo && !file.AtEnd()) {
        file.TakeLine(false);
        ++lines;
    }
    return lines;
}

} // namespace quarvel
