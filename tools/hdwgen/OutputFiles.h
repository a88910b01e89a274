// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace quarvel::hdwgen {

// A file that cannot be written as asked; the message begins with its name.
class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file to write: where, and every byte it is to hold.
struct OutputFile {
    std::string path;
    std::string bytes;
};

// Throws OutputError unless path names a regular file or nothing yet (a link is followed): a
// folder, a pipe, a device, a socket or a loop of links is never written to, nor opened.
void CheckOutputPath(const std::string& path);

// Writes each file to a new temporary file in its own folder, flushed to the disk, and only when
// all of them have been written renames each over its old file (which keeps its permissions), so
// that a reader of a file sees either all of its old bytes or all of its new ones. Throws
// OutputError naming the file when something fails before the renames; the old files are then
// untouched and the temporary files removed.
void WriteFiles(const std::vector<OutputFile>& files);

} // namespace quarvel::hdwgen
