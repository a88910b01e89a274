// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace quarvel {

// A data file open for reading: hands out its bytes in blocks.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Fills buf with up to size bytes and returns how many; 0 at the end of the file.
    virtual std::size_t Read(char* buf, std::size_t size) = 0;
    // The bytes not yet read, shown where they are without a copy, for a reader that looks
    // through them to pass over most; empty when the source cannot show them or none are left.
    // Valid until the next call on the source.
    virtual std::string_view Unread() { return {}; }
    // Passes over the first n of the bytes not yet read, as if they had been read.
    virtual void PassOver(std::size_t n);
};

// Where the data files are: opens one by its bare name, read only.
class Folder {
public:
    virtual ~Folder() = default;
    // Opens the named file; throws DataFileError naming the file when it cannot.
    virtual std::unique_ptr<ByteSource> Open(const std::string& name) = 0;
};

// The folder the program was started in.
class WorkingFolder : public Folder {
public:
    // Below this many bytes, the rest of a file is read rather than mapped to be passed over:
    // reading it costs no more, and a file that is only read cannot fault the program when it
    // shrinks or its disk fails while it is open.
    static constexpr std::size_t MapAtLeast = 1 << 20;

    explicit WorkingFolder(std::size_t mapAtLeast = MapAtLeast) : mapAtLeast_(mapAtLeast) {}
    std::unique_ptr<ByteSource> Open(const std::string& name) override;

private:
    std::size_t mapAtLeast_;
};

// Files held in memory, for tests and benchmarks; a name never put is missing.
class MemoryFolder : public Folder {
public:
    // Each read hands out at most chunk bytes (0: as many as are asked for), as a pipe or a slow
    // disk may, so that line ends fall across a reader's blocks; the bytes not yet read are shown
    // in place, as a mapped file's are, unless shown is false.
    explicit MemoryFolder(std::size_t chunk = 0, bool shown = true)
        : chunk_(chunk), shown_(shown) {}

    void Put(const std::string& name, std::string content) { files_[name] = std::move(content); }
    void Remove(const std::string& name) { files_.erase(name); }
    std::unique_ptr<ByteSource> Open(const std::string& name) override;
    // How many times the named file has been opened.
    int OpenCount(const std::string& name) const;

private:
    std::size_t chunk_;
    bool shown_;
    std::map<std::string, std::string> files_;
    std::map<std::string, int> opens_;
};

} // namespace quarvel
