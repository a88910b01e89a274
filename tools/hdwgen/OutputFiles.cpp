// SPDX-License-Identifier: GPL-3.0-or-later
#include "OutputFiles.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace quarvel::hdwgen {

namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& what, int err) {
    throw OutputError(path + ": " + what + ": " + std::strerror(err));
}

// The file a path leads to, links followed, or the path itself when it names nothing yet.
std::string Target(const std::string& path) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0) {
        if (errno == ENOENT)
            return path;
        Fail(path, "cannot be looked at", errno);
    }
    if (!S_ISLNK(link.st_mode))
        return path;
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr)
        Fail(path, "the link leads to no file", errno);
    return resolved;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The permissions a new file gets: those of the old one, or what the umask leaves of rw-rw-rw-.
mode_t ModeFor(const std::string& path) {
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0)
        return old.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void WriteAll(int fd, const std::string& bytes, const std::string& path) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            Fail(path, "cannot be written", errno);
        }
        done += static_cast<std::size_t>(n);
    }
}

// A temporary file beside its target, removed again unless Keep is called.
class TemporaryFile {
public:
    TemporaryFile(std::string target, const std::string& shownName)
        : target_(std::move(target)), name_(target_ + ".XXXXXX") {
        const int fd = ::mkstemp(name_.data());
        if (fd < 0)
            Fail(shownName, "no temporary file can be made beside it", errno);
        fd_ = fd;
    }
    ~TemporaryFile() {
        if (fd_ >= 0)
            ::close(fd_);
        if (!kept_)
            ::unlink(name_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Writes bytes, gives the file mode and makes sure it is on the disk.
    void Fill(const std::string& bytes, mode_t mode, const std::string& shownName) {
        WriteAll(fd_, bytes, shownName);
        if (::fchmod(fd_, mode) != 0)
            Fail(shownName, "cannot be given its permissions", errno);
        if (::fsync(fd_) != 0)
            Fail(shownName, "cannot be written to the disk", errno);
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0)
            Fail(shownName, "cannot be written", errno);
    }
    // Puts the file in place of its target.
    void Rename(const std::string& shownName) {
        if (::rename(name_.c_str(), target_.c_str()) != 0)
            Fail(shownName, "cannot be put in place of the old file", errno);
        kept_ = true;
    }
    const std::string& Target() const { return target_; }

private:
    std::string target_;
    std::string name_;
    int fd_ = -1;
    bool kept_ = false;
};

// Makes a rename in folder last: the folder's entry is flushed too, where the system can.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

void CheckOutputPath(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        struct stat link {};
        if (errno == ENOENT && ::lstat(path.c_str(), &link) != 0)
            return;
        Fail(path, "cannot be looked at", errno);
    }
    if (S_ISDIR(st.st_mode))
        throw OutputError(path + ": this is a folder, not a file");
    if (!S_ISREG(st.st_mode))
        throw OutputError(path + ": this is not a regular file; only a regular file is written");
}

void WriteFiles(const std::vector<OutputFile>& files) {
    std::vector<std::unique_ptr<TemporaryFile>> temporary;
    for (const OutputFile& file : files) {
        CheckOutputPath(file.path);
        const std::string target = Target(file.path);
        temporary.push_back(std::make_unique<TemporaryFile>(target, file.path));
        temporary.back()->Fill(file.bytes, ModeFor(target), file.path);
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        temporary[i]->Rename(files[i].path);
        SyncFolder(FolderOf(temporary[i]->Target()));
    }
}

} // namespace quarvel::hdwgen
