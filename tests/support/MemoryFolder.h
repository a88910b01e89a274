// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Data files held in memory, for the tests and the fuzz targets.

#include "Folder.h"

#include <atomic>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace quarvel {

// Files held in memory; a name never put is missing. Files may be opened from two threads at once,
// as the reader's text map does; they are put from one.
class MemoryFolder : public Folder {
public:
    // Each read hands out at most chunk bytes (0: as many as are asked for), as a pipe or a slow
    // disk may, so that line ends fall across a reader's blocks.
    explicit MemoryFolder(std::size_t chunk = 0) : chunk_(chunk) {}

    void Put(const std::string& name, std::string content) { files_[name] = std::move(content); }
    // Puts the file, and the sources of it opened before tell that it has changed, as the disk's
    // files do; a file put with Put leaves them unaware, as a file changed within the same tick.
    void Change(const std::string& name, std::string content);
    void Remove(const std::string& name) { files_.erase(name); }
    // The content of a file put; empty for a name never put.
    std::string Content(const std::string& name) const {
        const auto it = files_.find(name);
        return it == files_.end() ? std::string() : it->second;
    }
    std::unique_ptr<ByteSource> Open(const std::string& name) override;
    // How many times the named file has been opened.
    int OpenCount(const std::string& name) const;
    // How many bytes of the named file its reads have handed out, all opens together.
    std::size_t BytesRead(const std::string& name) const;

private:
    std::map<std::string, std::shared_ptr<std::atomic<std::size_t>>> read_;
    std::size_t chunk_;
    std::map<std::string, std::string> files_;
    std::map<std::string, int> opens_;
    // A copy of the folder has a lock of its own.
    struct Lock {
        Lock() = default;
        Lock(const Lock&) {}
        Lock& operator=(const Lock&) { return *this; }
        std::mutex mutex;
    };
    mutable Lock lock_;
    // For each name, how often Change has put it, shared with its sources.
    std::map<std::string, std::shared_ptr<int>> changes_;
};

} // namespace quarvel
