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

// Writes each file to a new temporary file beside it (".NAME.hdwgen-XXXXXX"), flushed to the
// disk, and only when all of them have been written renames each over its old file (which keeps
// its permissions), so that a reader of a file sees either all of its old bytes or all of its new
// ones. The files after the first belong to it (the form file to the index): their old files are
// moved aside (".NAME.hdwgen-old") before the first is renamed, so that a reader, or a run killed
// at any step, finds the old files together, the first alone (old or new), or the new files
// together, never a new first file beside an old one of the others. Throws OutputError naming
// the file when something fails; before the first rename the old files are then untouched and
// the temporary files removed.
void WriteFiles(const std::vector<OutputFile>& files);

// A file of the run and what it is for the messages ("the index").
struct NamedPath {
    const char* what;
    std::string path;
};

// Throws OutputError when two of the paths lead to the same file (links followed, and for a file
// not there yet, the same place), so that no run overwrites its own source list or writes both
// of its files into one.
void CheckDistinct(const std::vector<NamedPath>& paths);

// Removes what a killed run left beside the file that path leads to: its temporary file and the
// old file it moved aside, by their names as WriteFiles makes them, when they are regular files.
void RemoveLeftovers(const std::string& path);

} // namespace quarvel::hdwgen
