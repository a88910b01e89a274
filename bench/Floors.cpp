// SPDX-License-Identifier: GPL-3.0-or-later
#include "Floors.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace quarvel::bench {

namespace {

// Reads files with plain system calls, block by block, and optionally searches the bytes as they
// pass. ReadFile and ReadRanges only read and count; CountInFile and ReadToLine pass a callback to
// ForEachBlock and search each block with a Finder. The block buffers are static, so later calls
// reuse their memory, and calls to the same function must not overlap. File closes its descriptor
// on every way out, exceptions included.
constexpr std::size_t BlockSize = 256 * 1024;

class File {
public:
    explicit File(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        // Throwing here means the destructor does not run, so close is never given the failed
        // descriptor.
        if (fd_ < 0)
            throw std::runtime_error(path + ": " + std::strerror(errno));
    }
    ~File() { ::close(fd_); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    void Seek(std::size_t offset) {
        if (::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) < 0)
            throw std::runtime_error(std::string("lseek: ") + std::strerror(errno));
    }

    // May return fewer bytes than asked for, and 0 at the end of the file, so callers loop until
    // they get 0 or have enough.
    std::size_t Read(char* buf, std::size_t size) {
        ssize_t n = ::read(fd_, buf, size);
        if (n < 0)
            throw std::runtime_error(std::string("read: ") + std::strerror(errno));
        return static_cast<std::size_t>(n);
    }

private:
    int fd_;
};

// The position of needle in text at or after from, or npos.
class Finder {
public:
    // Keeps a view of needle and iterators into it, not a copy: the caller's characters must
    // outlive the Finder and stay unchanged. The Horspool table is built once here, not for each
    // block.
    Finder(std::string_view needle, Search how)
        : needle_(needle), how_(how), horspool_(needle.begin(), needle.end()) {}

    // from must not exceed text.size(), since the length left to search is an unsigned difference.
    std::size_t Find(std::string_view text, std::size_t from) const {
        switch (how_) {
        case Search::Memmem: {
            const void* at =
                ::memmem(text.data() + from, text.size() - from, needle_.data(), needle_.size());
            return at ? static_cast<std::size_t>(static_cast<const char*>(at) - text.data())
                      : std::string_view::npos;
        }
        case Search::Horspool: {
            auto at = std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(),
                                  horspool_);
            return at == text.end() ? std::string_view::npos
                                    : static_cast<std::size_t>(at - text.begin());
        }
        case Search::StringFind:
            return text.find(needle_, from);
        }
        return std::string_view::npos;
    }

private:
    std::string_view needle_;
    Search how_;
    std::boyer_moore_horspool_searcher<std::string_view::const_iterator> horspool_;
};

// Calls each(text, offset) on the file's bytes in blocks; each block begins with the last
// keep bytes of the one before, so that nothing shorter than keep + 1 is split. Stops when each
// returns false.
void ForEachBlock(const std::string& path, std::size_t keep,
                  const std::function<bool(std::string_view, std::size_t)>& each) {
    static std::vector<char> buf;
    // Room for the carried bytes and a full block read in after them.
    buf.resize(BlockSize + keep);
    File file(path);
    std::size_t have = 0;
    std::size_t offset = 0;
    for (;;) {
        std::size_t n = file.Read(buf.data() + have, BlockSize);
        // The carried bytes were already shown to each with the block before, so nothing is lost
        // by stopping here.
        if (n == 0)
            return;
        have += n;
        if (!each(std::string_view(buf.data(), have), offset))
            return;
        std::size_t carry = std::min(keep, have);
        std::memmove(buf.data(), buf.data() + have - carry, carry);
        // offset stays the file position of the buffer's first byte. With keep 4 and a first block
        // of 262,144 bytes, 4 bytes are carried, offset becomes 262,140 and the next read lands
        // behind them.
        offset += have - carry;
        have = carry;
    }
}

} // namespace

std::size_t ReadFile(const std::string& path, std::size_t upto) {
    static std::vector<char> buf(BlockSize);
    File file(path);
    std::size_t total = 0;
    while (upto == 0 || total < upto) {
        // The last request is cut to what is left, so an upto of 300,000 is read as 262,144 and
        // then 37,856 bytes.
        std::size_t want = upto == 0 ? BlockSize : std::min(BlockSize, upto - total);
        std::size_t n = file.Read(buf.data(), want);
        if (n == 0)
            break;
        total += n;
    }
    return total;
}

std::size_t ReadRanges(const std::string& path, const std::vector<ByteRange>& ranges) {
    static std::vector<char> buf(BlockSize);
    File file(path);
    std::size_t total = 0;
    for (const ByteRange& range : ranges) {
        file.Seek(range.from);
        // A range that is empty or reversed reads nothing, and one that runs past the end of the
        // file adds only the bytes that exist.
        for (std::size_t at = range.from; at < range.to;) {
            const std::size_t n = file.Read(buf.data(), std::min(BlockSize, range.to - at));
            if (n == 0)
                break;
            at += n;
            total += n;
        }
    }
    return total;
}

std::size_t CountInFile(const std::string& path, std::string_view needle, Search how) {
    Finder finder(needle, how);
    std::size_t count = 0;
    std::size_t next = 0; // the first position not yet searched, counted from the file's start
    // needle must not be empty, as its length less one is the carry: enough to complete a match
    // across two blocks, too little to hold one already counted.
    ForEachBlock(path, needle.size() - 1, [&](std::string_view text, std::size_t offset) {
        // Going on from at + 1 counts overlapping matches too: "aa" occurs twice in "aaa".
        for (std::size_t at = finder.Find(text, next - offset); at != std::string_view::npos;
             at = finder.Find(text, at + 1))
            ++count;
        next = offset + text.size() - (needle.size() - 1);
        return true;
    });
    return count;
}

std::size_t ReadToLine(const std::string& path, std::string_view key, Search how) {
    // The leading line feed lets the search match key only at the start of a line.
    std::string needle(1, '\n');
    needle += key;
    Finder finder(needle, how);
    std::size_t found = std::string_view::npos;
    std::size_t size = 0;
    ForEachBlock(path, needle.size() - 1, [&](std::string_view text, std::size_t offset) {
        // The file's first line has no line feed before it, so it is compared directly.
        if (offset == 0 && text.substr(0, key.size()) == key) {
            found = 0;
            return false;
        }
        std::size_t at = finder.Find(text, 0);
        size = offset + text.size();
        if (at == std::string_view::npos)
            return true;
        // Steps over the line feed to the line itself: a match at 10 in a block at offset 262,140
        // gives 262,151.
        found = offset + at + 1;
        return false;
    });
    return found == std::string_view::npos ? size : found;
}

} // namespace quarvel::bench
