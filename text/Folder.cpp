// SPDX-License-Identifier: GPL-3.0-or-later
#include "Folder.h"

#include "DataFileError.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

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

class FileSource : public ByteSource {
public:
    FileSource(std::string name, std::FILE* file) : name_(std::move(name)), file_(file) {}
    ~FileSource() override { std::fclose(file_); }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    std::size_t Read(char* buf, std::size_t size) override {
        for (;;) {
            errno = 0;
            const std::size_t n = std::fread(buf, 1, size, file_);
            if (!std::ferror(file_))
                return n;
            const int err = errno;
            std::clearerr(file_);
            // A read cut short by a signal is taken as it stands, or tried again.
            if (err == EINTR && n > 0)
                return n;
            if (err != EINTR)
                throw DataFileError(name_, std::string("the file cannot be read: ") +
                                               std::strerror(err));
        }
    }

private:
    std::string name_;
    std::FILE* file_;
};

} // namespace

std::unique_ptr<ByteSource> WorkingFolder::Open(const std::string& name) {
    // What the name leads to, links followed; a name that cannot be looked at is left to the
    // open, whose error then says why.
    std::error_code ec;
    const fs::file_type type = fs::status(name, ec).type();
    if (type == fs::file_type::not_found)
        throw MissingFileError(name, Missing());
    if (type == fs::file_type::directory)
        throw DataFileError(name, InStartFolder("this is a folder, not a file"));
    if (!ec && type != fs::file_type::regular)
        throw DataFileError(name, InStartFolder("this is not a regular file"));
    errno = 0;
    std::FILE* file = std::fopen(name.c_str(), "rb");
    if (file == nullptr) {
        const int err = errno;
        if (err == ENOENT)
            throw MissingFileError(name, Missing());
        throw DataFileError(name, std::string("the file cannot be opened: ") + std::strerror(err));
    }
    // The reader asks for large blocks: they go straight into its buffer.
    std::setvbuf(file, nullptr, _IONBF, 0);
    return std::make_unique<FileSource>(name, file);
}

} // namespace quarvel
