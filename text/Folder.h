// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace quarvel {

// A data file open for reading: hands out its bytes in blocks.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Fills buf with up to size bytes and returns how many; 0 at the end of the file. Throws
    // DataFileError naming the file when a read fails.
    virtual std::size_t Read(char* buf, std::size_t size) = 0;
    // True when the file has changed since it was opened (its size, its last-write or change
    // time, or the file its name leads to); a source that cannot tell never has.
    virtual bool Changed() { return false; }
    // Moves to offset, where the next Read begins; false, and nothing moved, for a source that
    // cannot be moved in.
    virtual bool Seek(std::size_t /*offset*/) { return false; }
    // The number of bytes of the file as opened, or nothing for a source that cannot tell.
    virtual std::optional<std::size_t> Size() { return std::nullopt; }
};

// Where the data files are: opens one by its bare name, read only.
class Folder {
public:
    virtual ~Folder() = default;
    // Opens the named file; throws DataFileError naming the file when it cannot.
    virtual std::unique_ptr<ByteSource> Open(const std::string& name) = 0;
};

} // namespace quarvel
