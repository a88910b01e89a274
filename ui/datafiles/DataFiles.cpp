// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFiles.h"

#include "DataFileError.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quarvel {

namespace {

namespace fs = std::filesystem;

std::string StartFolder() {
    std::error_code ec;
    auto here = fs::current_path(ec);
    return ec ? std::string("the current folder") : here.string();
}

std::string InStartFolder(const char* what) {
    return std::string(what) + ", in the folder the program was started in (" + StartFolder() +
           ")";
}

std::string Missing() {
    return "the file is missing from the folder the program was started in (" + StartFolder() +
           ")";
}

// The fault of a name that leads to something other than a regular file.
DataFileError NotRegular(const std::string& name, mode_t mode) {
    return DataFileError(name, InStartFolder(S_ISDIR(mode) ? "this is a folder, not a file"
                                                           : "this is not a regular file"));
}

// A file opened, and what it was when it was opened.
struct OpenedFile {
    int fd;
    struct stat st;
};

// Opens the named file for reading and returns its descriptor, when it is a regular file. The
// open does not wait (a pipe without a writer opens at once), and the kind is that of the file
// opened, so that nothing put in the name's place after the check can be read.
OpenedFile OpenRegularFile(const std::string& name) {
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT)
            throw MissingFileError(name, Missing());
        // What cannot be opened at all (a socket, say) is named by its kind where it has one.
        struct stat there {};
        if (::stat(name.c_str(), &there) == 0 && !S_ISREG(there.st_mode))
            throw NotRegular(name, there.st_mode);
        throw DataFileError(name, std::string("the file cannot be opened: ") + std::strerror(err));
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0)
        opened.st_mode = 0;
    if (opened.st_mode != 0 && !S_ISREG(opened.st_mode)) {
        ::close(fd);
        throw NotRegular(name, opened.st_mode);
    }
    // A regular file: its reads wait for the disk as usual.
    const int flags = ::fcntl(fd, F_GETFL);
    if (opened.st_mode == 0 || flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int err = errno;
        ::close(fd);
        throw DataFileError(name, std::string("the file cannot be opened: ") + std::strerror(err));
    }
    return {fd, opened};
}

// What the name shows of the file: its size, last-write and change times, device and inode, or
// nothing when it cannot be asked. The change time is the system's own, which no program can set
// back, so that a rewrite of the same size whose last-write time is put back is seen too, and the
// inode tells a file put in the name's place.
struct Stamp {
    struct stat st {};
    bool known = false;

    static Stamp Of(const std::string& name) {
        Stamp stamp;
        stamp.known = ::stat(name.c_str(), &stamp.st) == 0;
        return stamp;
    }
    static Stamp Opened(const struct stat& st) { return {st, true}; }
    bool operator==(const Stamp& other) const {
        const auto same = [](const timespec& a, const timespec& b) {
            return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
        };
        return known == other.known && st.st_size == other.st.st_size &&
               same(st.st_mtim, other.st.st_mtim) && same(st.st_ctim, other.st.st_ctim) &&
               st.st_ino == other.st.st_ino && st.st_dev == other.st.st_dev;
    }
};

class FileSource : public ByteSource {
public:
    FileSource(std::string name, const OpenedFile& file)
        : name_(std::move(name)), fd_(file.fd), opened_(Stamp::Opened(file.st)) {}
    ~FileSource() override { ::close(fd_); }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    std::size_t Read(char* buf, std::size_t size) override {
        for (;;) {
            const ssize_t n = ::read(fd_, buf, size);
            if (n >= 0)
                return static_cast<std::size_t>(n);
            // A read cut short by a signal is tried again.
            if (errno != EINTR)
                throw DataFileError(name_, std::string("the file cannot be read: ") +
                                               std::strerror(errno));
        }
    }

    bool Seek(std::size_t offset) override {
        return ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) == static_cast<off_t>(offset);
    }

    std::optional<std::size_t> Size() override {
        struct stat st {};
        if (::fstat(fd_, &st) != 0)
            return std::nullopt;
        return static_cast<std::size_t>(st.st_size);
    }

    bool Changed() override {
        const Stamp now = Stamp::Of(name_);
        return !opened_.known || !now.known || !(now == opened_);
    }

private:
    std::string name_;
    int fd_;
    Stamp opened_;
};

} // namespace

std::unique_ptr<ByteSource> WorkingFolder::Open(const std::string& name) {
    const OpenedFile file = OpenRegularFile(name);
    try {
        return std::make_unique<FileSource>(name, file);
    } catch (...) {
        ::close(file.fd);
        throw;
    }
}

} // namespace quarvel
