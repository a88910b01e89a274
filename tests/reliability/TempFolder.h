// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A fresh folder under the system's temporary folder that the test works in, as the program
// works in its data folder: the constructor makes it the current folder, the destructor goes
// back and removes it.

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace quarvel::reliability {

class TempFolder {
public:
    TempFolder() : before_(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "quarvel-rel-XXXXXX");
        if (!::mkdtemp(pattern.data()))
            throw std::filesystem::filesystem_error(
                "mkdtemp", std::error_code(errno, std::generic_category()));
        path_ = pattern;
        // Others may look in, so that a run under another user can reach the files.
        std::filesystem::permissions(
            path_, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                       std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                       std::filesystem::perms::others_exec);
        std::filesystem::current_path(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::current_path(before_, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Writes the file, byte for byte, replacing whatever had that name.
    static void Write(const std::string& name, const std::string& content) {
        std::error_code ec;
        std::filesystem::remove_all(name, ec);
        std::ofstream(name, std::ios::binary) << content;
    }

private:
    std::filesystem::path before_;
    std::filesystem::path path_;
};

} // namespace quarvel::reliability
