// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Folder.h"
#include "Limits.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

// Reads a data file one line at a time through a buffer of one block. A line ends at CR LF, at a
// bare LF or at a bare CR, and the terminator is not part of it; the last line counts without a
// terminator; a byte 26 ends the text of the file. A line that is read and is longer than the
// limit is refused; a line that is passed over is never held, whatever its length.
class LineReader {
public:
    // Opens the named file of the folder; throws DataFileError when it cannot.
    LineReader(Folder& folder, std::string name, LineLimit limit);

    // True when nothing is left to read.
    bool AtEnd() { return pos_ == end_ && !Fill(); }
    // The next line, valid until the next call; throws DataFileError when the file is at its end
    // or the line is longer than the limit.
    std::string_view NextLine();
    // True when there is a next line and its first byte is mark.
    bool NextBeginsWith(char mark) { return !AtEnd() && buf_[pos_] == mark; }
    // Passes over lines up to the next one whose first byte is mark, which is left to be read
    // next (the current line may be it); false when the text ends first. No line passed over is
    // held.
    bool SkipTo(char mark);
    // Passes over the rest of the line at the cursor and its line end, without holding it.
    void SkipLine();
    // SkipTo, then passes over the line found as well.
    bool SkipPast(char mark);
    // The number in the file of the line that NextLine returned last.
    std::size_t LineNumber();
    // True when the file has changed on disk since it was opened.
    bool Changed();
    // Moves to the offset of the file: the next line is read from there, in small reads that
    // grow to the block, so that a few lines cost a few pages. Lines are counted again from the
    // file's start when a number is asked for. False, and nothing moved, when the file cannot be
    // moved in.
    bool SeekTo(std::size_t offset);
    // The bytes of the file as opened, when its source can tell.
    std::optional<std::size_t> Size() { return source_->Size(); }
    // The file offset of the next byte to be taken.
    std::size_t Offset() const { return offset_ + pos_; }

private:
    friend std::size_t CountLines(Folder& folder, const std::string& name, std::size_t upTo);

    // Reads more of the file behind the bytes not yet taken; false when the text has no more.
    bool Fill();
    // The first CR or LF among the bytes buffered at or after from, or the end of them.
    std::size_t FindLineEnd(std::size_t from);
    // Takes the line that begins at the cursor and its line end. A line held stays whole in the
    // buffer and is returned; a line not held is dropped as it is looked through.
    std::string_view TakeLine(bool hold);
    [[noreturn]] void TooLong();

    Folder& folder_;
    std::string name_;
    LineLimit limit_;
    std::unique_ptr<ByteSource> source_;
    // The buffer, left unfilled: only the pages the reads reach are ever touched, so a short file
    // costs its own size and not the block's.
    std::unique_ptr<char[]> buf_;
    std::size_t size_;
    // The cursor: the bytes not yet taken are [pos_, end_).
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
    // The last line end found was an LF, or a CR before one.
    bool lfEnds_ = false;
    // The most that the next read asks for: less than a block just after a SeekTo.
    std::size_t nextRead_;
    // The file offset of the buffer's first byte, and of the line taken last.
    std::size_t offset_ = 0;
    std::size_t lineStart_ = 0;
    // Lines taken; they count the file's lines until a skip passes over lines uncounted.
    std::size_t lines_ = 0;
    bool counted_ = true;
};

// The number of lines that begin within the first upTo bytes of the named file, by the rules of
// LineReader. No line is held, whatever its length.
std::size_t CountLines(Folder& folder, const std::string& name, std::size_t upTo);

} // namespace quarvel
