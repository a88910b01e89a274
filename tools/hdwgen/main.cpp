// SPDX-License-Identifier: GPL-3.0-or-later
// quarvel-hdwgen: writes the headword index and the form file from the headword source list.
//   quarvel-hdwgen [--no-enclitics] SOURCE INDEX [FORMS]
// FORMS defaults to quaforms.dat in the folder of INDEX.
// Exit status: 0 written, 1 errors in the source list (nothing written), 2 usage or file error.

#include "IndexBuilder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::string Reason() {
    return std::strerror(errno);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error(path + ": cannot be read: " + Reason());
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) ||
        !out.flush()) {
        throw std::runtime_error(path + ": cannot be written: " + Reason());
    }
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    quarvel::hdwgen::IndexOptions options;
    if (!args.empty() && args.front() == "--no-enclitics") {
        options.enclitics = false;
        args.erase(args.begin());
    }
    if (args.size() != 2 && args.size() != 3) {
        std::cerr << "usage: quarvel-hdwgen [--no-enclitics] SOURCE INDEX [FORMS]\n";
        return 2;
    }
    const std::string formsPath =
        args.size() == 3 ? args[2]
                         : (std::filesystem::path(args[1]).parent_path() / "quaforms.dat").string();
    try {
        const quarvel::hdwgen::IndexResult result =
            quarvel::hdwgen::BuildIndex(ReadFile(args[0]), args[0], options);
        for (const std::string& error : result.errors) {
            std::cerr << error << '\n';
        }
        if (!result.errors.empty()) {
            return 1;
        }
        WriteFile(args[1], result.index);
        WriteFile(formsPath, result.forms);
    } catch (const std::exception& e) {
        std::cerr << "quarvel-hdwgen: " << e.what() << '\n';
        return 2;
    }
    return 0;
}
