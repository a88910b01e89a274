// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace quarvel {

// A data file open for reading: hands out its bytes in blocks.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Fills buf with up to size bytes and returns how many; 0 at the end of the file. Throws
    // DataFileError naming the file when a read fails.
    virtual std::size_t Read(char* buf, std::size_t size) = 0;
};

// Where the data files are: opens one by its bare name, read only.
class Folder {
public:
    virtual ~Folder() = default;
    // Opens the named file; throws DataFileError naming the file when it cannot.
    virtual std::unique_ptr<ByteSource> Open(const std::string& name) = 0;
};

// The folder the program was started in. Only regular files are opened (links followed): a
// folder, a pipe, a device or a socket in a data file's place is refused before it is opened, so
// that no open waits for a writer and no read goes on for ever.
class WorkingFolder : public Folder {
public:
    std::unique_ptr<ByteSource> Open(const std::string& name) override;
};

} // namespace quarvel
