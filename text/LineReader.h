// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Folder.h"
#include "Limits.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

// Reads a data file one line at a time, in large blocks. A line ends at CR LF, at a bare LF or at
// a bare CR, and the terminator is not part of it; the last line counts without a terminator; a
// byte 26 ends the text of the file. A line longer than the limit is refused.
class LineReader {
public:
    // Opens the named file of the folder; throws DataFileError when it cannot.
    LineReader(Folder& folder, std::string name, LineLimit limit);

    // True when nothing is left to read.
    bool AtEnd();
    // The next line, valid until the next call; throws DataFileError when the file is at its end
    // or the line is longer than the limit.
    std::string_view NextLine();
    // Passes over lines up to and including the next one whose first byte is mark, the current
    // line included; false when the text ends first. Lines passed over are neither split nor held,
    // only looked through for the mark.
    bool SkipPast(char mark);
    // Appends to out in one piece the whole lines already buffered before the first that begins
    // with mark, when they all end with CR LF, none holds another CR or LF, none is longer than
    // the limit and out stays within most bytes; otherwise appends nothing, and NextLine takes
    // them one by one. Returns where the last line appended begins in out, or npos for none.
    std::size_t AppendPlainLines(char mark, std::string& out, std::size_t most);
    // The number in the file of the line that NextLine returned last.
    std::size_t LineNumber();

private:
    // Makes more bytes of text available behind those not yet taken: the next piece of those read,
    // or a new block read; false when the text has no more.
    bool Fill();
    // Takes the next piece of the bytes read into the text, up to a byte 26 among them.
    bool Admit();
    // The first byte c at or after from among the bytes buffered, or end_; at stores what is
    // known, so that no byte is looked at twice for the same c.
    std::size_t Find(char c, std::size_t from, std::size_t& at);
    [[noreturn]] void TooLong();

    Folder& folder_;
    std::string name_;
    LineLimit limit_;
    std::unique_ptr<ByteSource> source_;
    std::vector<char> buf_;
    // The bytes not yet taken are [pos_, end_); those read but not yet looked through for a byte
    // 26 follow them, up to raw_.
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::size_t raw_ = 0;
    bool eof_ = false;
    // Where the next CR and LF are: either one that is buffered, or end_ when none was buffered.
    std::size_t cr_ = 0;
    std::size_t lf_ = 0;
    // The file offset of the buffer's first byte, and of the line NextLine returned last.
    std::size_t base_ = 0;
    std::size_t lineStart_ = 0;
    // Lines read by NextLine, and whether SkipPast has passed over lines uncounted.
    std::size_t lines_ = 0;
    bool skipped_ = false;
};

// The number of lines in the first upTo bytes of the named file, by the rules of LineReader: every
// line end counts, and bytes after the last one count as a line when the file's text ends there.
// No line is held, whatever its length.
std::size_t CountLines(Folder& folder, const std::string& name, std::size_t upTo);

} // namespace quarvel
