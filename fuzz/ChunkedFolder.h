#pragma once

// A folder of files in memory whose reads hand out at most a few bytes at a time, as a pipe or a
// slow disk may, so that line ends fall across the reader's block boundaries; one that is told
// to also shows the bytes not yet read in place, as a mapped file does.

#include "DataFileError.h"
#include "Folder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace quarvel::fuzzing {

class ChunkedFolder : public Folder {
public:
    // chunk 0 hands out as much as is asked for.
    explicit ChunkedFolder(std::size_t chunk, bool shown = false) : chunk_(chunk), shown_(shown) {}
    // The low seven bits of a fuzz input's byte are the chunk, the high bit says shown.
    static ChunkedFolder FromByte(std::uint8_t byte) {
        return ChunkedFolder(byte & 0x7F, byte & 0x80);
    }

    void Put(const std::string& name, std::string content) { files_[name] = std::move(content); }

    std::unique_ptr<ByteSource> Open(const std::string& name) override {
        auto it = files_.find(name);
        if (it == files_.end())
            throw DataFileError(name, "the file is missing");
        return std::make_unique<Source>(it->second, chunk_, shown_);
    }

private:
    class Source : public ByteSource {
    public:
        Source(const std::string& text, std::size_t chunk, bool shown)
            : text_(text), chunk_(chunk), shown_(shown) {}
        std::size_t Read(char* buf, std::size_t size) override {
            std::size_t n = std::min(size, text_.size() - pos_);
            if (chunk_ > 0)
                n = std::min(n, chunk_);
            std::memcpy(buf, text_.data() + pos_, n);
            pos_ += n;
            return n;
        }
        std::string_view Unread() override {
            return shown_ ? std::string_view(text_).substr(pos_) : std::string_view();
        }
        void PassOver(std::size_t n) override {
            if (!shown_)
                return ByteSource::PassOver(n);
            pos_ = std::min(pos_ + n, text_.size());
        }

    private:
        const std::string& text_;
        std::size_t chunk_;
        bool shown_;
        std::size_t pos_ = 0;
    };

    std::size_t chunk_;
    bool shown_;
    std::map<std::string, std::string> files_;
};

} // namespace quarvel::fuzzing
