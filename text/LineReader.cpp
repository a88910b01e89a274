#include "LineReader.h"

#include "DataFileError.h"

#include <cstring>

namespace quarvel {

namespace {
constexpr std::size_t BlockSize = 256 * 1024;
constexpr char EndOfText = 26;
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
    if (buf_.size() - end_ < BlockSize)
        buf_.resize(std::max(buf_.size() * 2, end_ + BlockSize));
    std::size_t n = source_->Read(buf_.data() + end_, buf_.size() - end_);
    if (n == 0) {
        eof_ = true;
        return false;
    }
    if (const void* stop = std::memchr(buf_.data() + end_, EndOfText, n)) {
        n = static_cast<std::size_t>(static_cast<const char*>(stop) - (buf_.data() + end_));
        eof_ = true;
    }
    end_ += n;
    return n > 0;
}

bool LineReader::AtEnd() {
    while (pos_ == end_) {
        if (!Fill() && pos_ == end_)
            return true;
    }
    return false;
}

std::string_view LineReader::NextLine() {
    if (AtEnd())
        throw DataFileError(name_, "the file ends too early: it has only " +
                                       std::to_string(lines_) + " lines, and line " +
                                       std::to_string(lines_ + 1) + " was needed");
    std::size_t scanned = pos_;
    for (;;) {
        const char* from = buf_.data() + scanned;
        std::size_t len = end_ - scanned;
        const char* lf = static_cast<const char*>(std::memchr(from, '\n', len));
        std::size_t upto = lf ? static_cast<std::size_t>(lf - from) : len;
        const char* cr = static_cast<const char*>(std::memchr(from, '\r', upto));
        if (cr) {
            std::size_t at = static_cast<std::size_t>(cr - buf_.data());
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
        if (lf) {
            std::size_t at = static_cast<std::size_t>(lf - buf_.data());
            std::string_view line(buf_.data() + pos_, at - pos_);
            pos_ = at + 1;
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

} // namespace quarvel
