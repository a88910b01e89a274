// SPDX-License-Identifier: GPL-3.0-or-later
#include "Folder.h"

#include "DataFileError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quarvel {

namespace {

std::string StartFolder() {
    std::error_code ec;
    auto here = std::filesystem::current_path(ec);
    return ec ? std::string("the current folder") : here.string();
}

class FileSource : public ByteSource {
public:
    FileSource(std::string name, int fd, std::size_t mapAtLeast)
        : name_(std::move(name)), fd_(fd), mapAtLeast_(mapAtLeast) {}
    ~FileSource() override {
        Unmap();
        ::close(fd_);
    }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    // Maps the rest of the file, when it is long, while the reader passes over it, so that
    // passing over costs no copy; the next read ends the mapping. A file that cannot be mapped is
    // read as before.
    std::string_view Unread() override {
        if (map_ == nullptr && !Map())
            return {};
        if (offset_ >= mapFrom_ + mapLength_)
            return {};
        const std::size_t at = offset_ - mapFrom_;
        return {static_cast<const char*>(map_) + at, mapLength_ - at};
    }

    void PassOver(std::size_t n) override {
        offset_ += n;
        seekPending_ = true;
    }

    std::size_t Read(char* buf, std::size_t size) override {
        Unmap();
        if (seekPending_) {
            if (::lseek(fd_, static_cast<off_t>(offset_), SEEK_SET) < 0)
                throw DataFileError(name_, std::string("the file cannot be read: ") +
                                               std::strerror(errno));
            seekPending_ = false;
        }
        for (;;) {
            ssize_t n = ::read(fd_, buf, size);
            if (n >= 0) {
                offset_ += static_cast<std::size_t>(n);
                return static_cast<std::size_t>(n);
            }
            if (errno != EINTR)
                throw DataFileError(name_, std::string("the file cannot be read: ") +
                                               std::strerror(errno));
        }
    }

private:
    // Maps the file from the page that holds the next byte to its end; false when it cannot.
    bool Map() {
        struct stat st {};
        if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))
            return false;
        const std::size_t size = static_cast<std::size_t>(st.st_size);
        static const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
        const std::size_t from = offset_ - offset_ % page;
        if (offset_ >= size || size - offset_ < mapAtLeast_)
            return false;
        void* map =
            ::mmap(nullptr, size - from, PROT_READ, MAP_PRIVATE, fd_, static_cast<off_t>(from));
        if (map == MAP_FAILED)
            return false;
        map_ = map;
        mapFrom_ = from;
        mapLength_ = size - from;
        return true;
    }

    void Unmap() {
        if (map_ != nullptr)
            ::munmap(map_, mapLength_);
        map_ = nullptr;
    }

    std::string name_;
    int fd_;
    std::size_t mapAtLeast_;
    // The bytes handed out or passed over so far.
    std::size_t offset_ = 0;
    // Whether bytes were passed over since the last read, so that the file must be moved on.
    bool seekPending_ = false;
    void* map_ = nullptr;
    std::size_t mapFrom_ = 0;
    std::size_t mapLength_ = 0;
};

class StringSource : public ByteSource {
public:
    StringSource(const std::string& text, std::size_t chunk, bool shown)
        : text_(text), chunk_(chunk), shown_(shown) {}
    std::size_t Read(char* buf, std::size_t size) override {
        std::size_t n = std::min(size, text_.size() - pos_);
        if (chunk_ > 0)
            n = std::min(n, chunk_);
        std::memcpy(buf, text_.data() + pos_, n);
        pos_ += n;
        return n;
    }
    std::string_view Unread() override {
        return shown_ ? std::string_view(text_).substr(pos_) : std::string_view();
    }
    void PassOver(std::size_t n) override { pos_ = std::min(pos_ + n, text_.size()); }

private:
    const std::string& text_;
    std::size_t chunk_;
    bool shown_;
    std::size_t pos_ = 0;
};

} // namespace

void ByteSource::PassOver(std::size_t n) {
    char scratch[4096];
    while (n > 0) {
        std::size_t got = Read(scratch, std::min(n, sizeof scratch));
        if (got == 0)
            return;
        n -= got;
    }
}

std::unique_ptr<ByteSource> WorkingFolder::Open(const std::string& name) {
    int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        int err = errno;
        if (err == ENOENT)
            throw DataFileError(name, "the file is missing from the folder the program was "
                                      "started in (" +
                                          StartFolder() + ")");
        throw DataFileError(name, std::string("the file cannot be opened: ") + std::strerror(err));
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        throw DataFileError(name, "this is a folder, not a file, in the folder the program was "
                                  "started in (" +
                                      StartFolder() + ")");
    }
    return std::make_unique<FileSource>(name, fd, mapAtLeast_);
}

std::unique_ptr<ByteSource> MemoryFolder::Open(const std::string& name) {
    auto it = files_.find(name);
    if (it == files_.end())
        throw DataFileError(name, "the file is missing from the folder the program was started in");
    ++opens_[name];
    return std::make_unique<StringSource>(it->second, chunk_, shown_);
}

int MemoryFolder::OpenCount(const std::string& name) const {
    auto it = opens_.find(name);
    return it == opens_.end() ? 0 : it->second;
}

} // namespace quarvel
