// SPDX-License-Identifier: GPL-3.0-or-later
#include "OutputFiles.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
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

// Makes a rename in folder last: the folder's entry is flushed too, where the system can.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

std::string BaseOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The names of the files that a run makes beside a target and removes again before it ends:
// ".NAME.hdwgen-" and six letters or digits for the new file, ".NAME.hdwgen-old" for the old file
// moved aside. Only a run that was killed leaves them.
const char* const LeftoverMark = ".hdwgen-";
const char* const AsideEnd = "old";

std::string LeftoverPrefix(const std::string& target) {
    const std::string folder = FolderOf(target);
    return (folder == "/" ? "" : folder) + "/." + BaseOf(target) + LeftoverMark;
}

// A temporary file beside its target, removed again unless it is renamed over the target.
class TemporaryFile {
public:
    TemporaryFile(std::string target, const std::string& shownName)
        : target_(std::move(target)), name_(LeftoverPrefix(target_) + "XXXXXX") {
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
        SyncFolder(FolderOf(target_));
    }
    const std::string& Target() const { return target_; }

private:
    std::string target_;
    std::string name_;
    int fd_ = -1;
    bool kept_ = false;
};

// An old file moved aside to ".NAME.hdwgen-old" beside it, and put back unless it is dropped.
class AsideFile {
public:
    AsideFile(std::string target, const std::string& shownName)
        : target_(std::move(target)), name_(LeftoverPrefix(target_) + AsideEnd) {
        if (::rename(target_.c_str(), name_.c_str()) != 0)
            Fail(shownName, "cannot be moved aside for the new one", errno);
        SyncFolder(FolderOf(target_));
    }
    ~AsideFile() {
        if (!dropped_)
            ::rename(name_.c_str(), target_.c_str());
    }
    AsideFile(const AsideFile&) = delete;
    AsideFile& operator=(const AsideFile&) = delete;

    // Removes the old file: the new one is in its place.
    void Drop() {
        dropped_ = true;
        ::unlink(name_.c_str());
    }

private:
    std::string target_;
    std::string name_;
    bool dropped_ = false;
};

bool IsLeftoverEnd(std::string_view end) {
    if (end == AsideEnd)
        return true;
    return end.size() == 6 && std::all_of(end.begin(), end.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) != 0;
           });
}

} // namespace

void RemoveLeftovers(const std::string& path) {
    const std::string target = Target(path);
    const std::string prefix = LeftoverPrefix(target);
    const std::string folder = FolderOf(target);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = (folder == "/" ? "" : folder) + "/" +
                                 entry.path().filename().string();
        struct stat st {};
        if (name.rfind(prefix, 0) == 0 && IsLeftoverEnd(std::string_view(name).substr(prefix.size())) &&
            ::lstat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            ::unlink(name.c_str());
    }
}

void CheckDistinct(const std::vector<NamedPath>& paths) {
    namespace fs = std::filesystem;
    const auto same = [](const std::string& a, const std::string& b) {
        std::error_code ea, eb;
        if (fs::exists(a, ea) && fs::exists(b, eb))
            return fs::equivalent(a, b, ea) && !ea;
        const fs::path ca = fs::weakly_canonical(a, ea), cb = fs::weakly_canonical(b, eb);
        return !ea && !eb && ca == cb;
    };
    for (std::size_t i = 0; i < paths.size(); ++i)
        for (std::size_t j = i + 1; j < paths.size(); ++j)
            if (same(paths[i].path, paths[j].path))
                throw OutputError(std::string(paths[i].what) + " " + paths[i].path + " and " +
                                  paths[j].what + " " + paths[j].path +
                                  " are the same file; nothing was written");
}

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
    // The files that belong to the first are moved aside before it changes, and put back if it
    // cannot: at no moment is a new first file beside an old file of the others.
    std::vector<std::unique_ptr<AsideFile>> aside;
    for (std::size_t i = 1; i < files.size(); ++i) {
        struct stat st {};
        if (::lstat(temporary[i]->Target().c_str(), &st) == 0)
            aside.push_back(std::make_unique<AsideFile>(temporary[i]->Target(), files[i].path));
    }
    if (!files.empty())
        temporary[0]->Rename(files[0].path);
    for (auto& file : aside)
        file->Drop();
    for (std::size_t i = 1; i < files.size(); ++i) {
        try {
            temporary[i]->Rename(files[i].path);
        } catch (const OutputError& e) {
            throw OutputError(std::string(e.what()) + "; " + files[0].path +
                              " is written without it");
        }
    }
}

} // namespace quarvel::hdwgen
