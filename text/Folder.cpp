#include "Folder.h"

#include "DataFileError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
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
    FileSource(std::string name, int fd) : name_(std::move(name)), fd_(fd) {}
    ~FileSource() override { ::close(fd_); }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    std::size_t Read(char* buf, std::size_t size) override {
        for (;;) {
            ssize_t n = ::read(fd_, buf, size);
            if (n >= 0)
                return static_cast<std::size_t>(n);
            if (errno != EINTR)
                throw DataFileError(name_, std::string("the file cannot be read: ") +
                                               std::strerror(errno));
        }
    }

private:
    std::string name_;
    int fd_;
};

class StringSource : public ByteSource {
public:
    explicit StringSource(const std::string& text) : text_(text) {}
    std::size_t Read(char* buf, std::size_t size) override {
        if (pos_ >= text_.size())
            return 0;
        std::size_t n = std::min(size, text_.size() - pos_);
        std::memcpy(buf, text_.data() + pos_, n);
        pos_ += n;
        return n;
    }

private:
    const std::string& text_;
    std::size_t pos_ = 0;
};

} // namespace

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
    return std::make_unique<FileSource>(name, fd);
}

std::unique_ptr<ByteSource> MemoryFolder::Open(const std::string& name) {
    auto it = files_.find(name);
    if (it == files_.end())
        throw DataFileError(name, "the file is missing from the folder the program was started in");
    ++opens_[name];
    return std::make_unique<StringSource>(it->second);
}

int MemoryFolder::OpenCount(const std::string& name) const {
    auto it = opens_.find(name);
    return it == opens_.end() ? 0 : it->second;
}

} // namespace quarvel
