// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Folder.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace quarvel {

// Reads a data file one line at a time, in large blocks. A line ends at CR LF, at a bare LF or at
// a bare CR, and the terminator is not part of it; the last line counts without a terminator; a
// byte 26 ends the text of the file.
class LineReader {
public:
    // Opens the named file of the folder; throws DataFileError when it cannot.
    LineReader(Folder& folder, std::string name);

    // True when nothing is left to read.
    bool AtEnd();
    // The next line, valid until the next call; throws DataFileError when the file is at its end.
    std::string_view NextLine();
    // Passes over lines up to and including the next one whose first byte is mark, the current
    // line included; false when the text ends first. Lines passed over are not counted. When the
    // source can show the bytes ahead in place, they are looked through there and not copied.
    bool SkipPast(char mark);
    // How many lines have been read by NextLine.
    std::size_t LinesRead() const { return lines_; }
    const std::string& Name() const { return name_; }

private:
    // SkipPast through the bytes rest that the source shows in place, all that is buffered having
    // been passed over; before is the byte that precedes them ('\n' when a line begins there).
    bool SkipUnread(std::string_view rest, char before, char mark);
    // Reads more bytes behind those not yet taken; false when the file has no more.
    bool Fill();

    // Makes room for at least room more bytes behind end_, keeping [pos_, end_).
    void MakeRoom(std::size_t room);

    std::string name_;
    std::unique_ptr<ByteSource> source_;
    // The buffer: storage_ holds it, buf_ is its first byte, aligned to a cache line.
    std::unique_ptr<char[]> storage_;
    char* buf_ = nullptr;
    std::size_t size_ = 0;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool eof_ = false;
    std::size_t lines_ = 0;
    // How many bytes the source has handed out or passed over.
    std::size_t offset_ = 0;
};

} // namespace quarvel
