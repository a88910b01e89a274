// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoryFolder.h"

#include "DataFileError.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace quarvel {

namespace {

// A copy of the file taken at the open, so that a Put while it is read changes nothing of it.
class StringSource : public ByteSource {
public:
    StringSource(std::string text, std::size_t chunk,
                 std::shared_ptr<std::atomic<std::size_t>> read, std::shared_ptr<int> changes)
        : text_(std::move(text)), chunk_(chunk), read_(std::move(read)),
          changes_(std::move(changes)), atOpen_(*changes_) {}
    // A chunk_ above 0 caps each read, which makes callers cope with short reads: 12 bytes in
    // chunks of 5 come as 5, 5 and 2, and then 0 at the end.
    std::size_t Read(char* buf, std::size_t size) override {
        std::size_t n = std::min(size, text_.size() - pos_);
        if (chunk_ > 0)
            n = std::min(n, chunk_);
        std::memcpy(buf, text_.data() + pos_, n);
        pos_ += n;
        *read_ += n;
        return n;
    }
    bool Changed() override { return *changes_ != atOpen_; }
    bool Seek(std::size_t offset) override {
        // Stopping at the end keeps text_.size() - pos_ in Read() from wrapping below zero.
        pos_ = std::min(offset, text_.size());
        return true;
    }
    std::optional<std::size_t> Size() override { return text_.size(); }

private:
    std::string text_;
    std::size_t chunk_;
    // Shared with the folder, so the count outlives this source; bytes read again after a Seek()
    // count again.
    std::shared_ptr<std::atomic<std::size_t>> read_;
    std::size_t pos_ = 0;
    // Must stay declared before atOpen_, whose initial value is read through it.
    std::shared_ptr<int> changes_;
    int atOpen_;
};

} // namespace

std::unique_ptr<ByteSource> MemoryFolder::Open(const std::string& name) {
    const std::lock_guard<std::mutex> lock(lock_.mutex);
    auto it = files_.find(name);
    if (it == files_.end())
        throw MissingFileError(name, "the file is missing from the folder the program was started in");
    // Counted after the check above, so an open of a missing file does not count.
    ++opens_[name];
    auto& read = read_[name];
    // Made at the first open and then reused, so that all sources of one name add to the same
    // total.
    if (!read)
        read = std::make_shared<std::atomic<std::size_t>>(0);
    std::shared_ptr<int>& changes = changes_[name];
    if (!changes)
        changes = std::make_shared<int>(0);
    return std::make_unique<StringSource>(it->second, chunk_, read, changes);
}

// A source opened earlier goes on reading its old copy, but its Changed() turns true because the
// shared counter moves past the value it noted. A source opened afterwards starts from the new
// value and reports no change.
void MemoryFolder::Change(const std::string& name, std::string content) {
    Put(name, std::move(content));
    std::shared_ptr<int>& changes = changes_[name];
    if (!changes)
        changes = std::make_shared<int>(0);
    ++*changes;
}

int MemoryFolder::OpenCount(const std::string& name) const {
    const std::lock_guard<std::mutex> lock(lock_.mutex);
    auto it = opens_.find(name);
    return it == opens_.end() ? 0 : it->second;
}

std::size_t MemoryFolder::BytesRead(const std::string& name) const {
    const std::lock_guard<std::mutex> lock(lock_.mutex);
    // Looked up with find, so asking about a name that was never opened gives 0 and adds no entry.
    auto it = read_.find(name);
    return it == read_.end() ? 0 : it->second->load();
}

} // namespace quarvel
