// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadingFolder.h"

#include "DataFileError.h"
#include "DataFiles.h"

#include <system_error>

namespace quarvel {

namespace {

namespace fs = std::filesystem;

// Picks the folder to read from by two tests of differing strictness over the same list of names:
// a single name found is enough for the start folder, while the installed one must be complete.
// The choice takes effect through the process's current folder, so the start folder has to be
// tested as "." before any change of folder.
constexpr const char* ReadingFiles[] = {"quarvel.txt", "quahdwds.dat", "qualex.txt",
                                        "preface.doc"};

// The folder the program was started in, whose files it opens by their bare names, and which
// names the installed reading too when a file is missing: then neither place has a whole
// reading.
class StartFolderWithoutReading : public Folder {
public:
    StartFolderWithoutReading(fs::path start, fs::path installed)
        : start_(std::move(start)), installed_(std::move(installed)) {}

    std::unique_ptr<ByteSource> Open(const std::string& name) override {
        try {
            // Only a missing file gets the longer message; other failures pass through unchanged.
            return folder_.Open(name);
        } catch (const MissingFileError&) {
            throw MissingFileError(name, "the file is missing from the folder the program was "
                                         "started in (" +
                                             start_.string() + ") and from the installed reading (" +
                                             installed_.string() + ")");
        }
    }

private:
    WorkingFolder folder_;
    fs::path start_;
    fs::path installed_;
};

} // namespace

bool HoldsReading(const fs::path& folder) {
    for (const char* name : ReadingFiles) {
        std::error_code ec;
        // This follows links, so a link to nothing fails here, as does a folder of that name;
        // errors count as absence instead of being thrown.
        if (!fs::is_regular_file(folder / name, ec))
            return false;
    }
    return true;
}

bool HoldsAnyOfReading(const fs::path& folder) {
    for (const char* name : ReadingFiles) {
        std::error_code ec;
        // The link itself is examined, so a quarvel.txt link whose target is gone still counts as
        // present.
        if (fs::exists(fs::symlink_status(folder / name, ec)))
            return true;
    }
    return false;
}

std::unique_ptr<Folder> ChooseReadingFolder(const fs::path& installed) {
    if (HoldsAnyOfReading(fs::path(".")))
        return std::make_unique<WorkingFolder>();
    std::error_code ec;
    if (HoldsReading(installed)) {
        fs::current_path(installed, ec);
        // An installed folder that can't be entered is treated like an incomplete one.
        if (!ec)
            return std::make_unique<WorkingFolder>();
    }
    fs::path start = fs::current_path(ec);
    // The path serves only the message, so a phrase can stand in for it.
    if (ec)
        start = "the current folder";
    return std::make_unique<StartFolderWithoutReading>(start, installed);
}

fs::path InstalledReading() {
    return fs::path(QUARVEL_INSTALLED_READING);
}

} // namespace quarvel
