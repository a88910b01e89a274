// SPDX-License-Identifier: GPL-3.0-or-later
#include "OffsetTableCheck.h"

#include "FormFile.h"

#include <string>

namespace quarvel::datacheck {

// Collects the table's entries and the real offsets of the "@" lines as the lines pass, then
// compares the two at the end. Take must get the lines in file order, since only the very first
// can open a table and the first block closes it. Finish runs after the last line and gives at
// most one warning: it tests the table's own lines first, then the index's shape, the file size,
// the counts and lastly the offsets. A file without a table yields no warning.
bool OffsetTableCheck::Take(std::size_t line, std::size_t offset, std::string_view text) {
    const bool first = first_;
    first_ = false;
    if (first && !text.empty() && text[0] == OffsetTableMark) {
        head_ = ParseOffsetTableHead(text);
        headLine_ = line;
        if (!head_)
            badEntry_ = line;
        return true;
    }
    if (!text.empty() && text[0] == '@') {
        blocks_.push_back(offset);
        return false;
    }
    // With no head, or once a block has begun, the line is left to the other checks; a block's own
    // lines would otherwise be taken for entries.
    if (headLine_ == 0 || !blocks_.empty())
        return false;
    // A line between the head and the first block: an entry of the table.
    if (const std::optional<std::size_t> at = ParseOffsetEntry(text))
        entries_.push_back(*at);
    else if (badEntry_ == 0)
        badEntry_ = line;
    return true;
}

void OffsetTableCheck::Finish(Findings& findings) const {
    if (headLine_ == 0)
        return;
    const std::string passed =
        "; the reader passes the table by and reads the file through (quarvel-hdwgen writes it "
        "anew)";
    auto stale = [&](std::size_t line, const std::string& what) {
        findings.Warn(FormFile, line, "the offset table is stale: " + what + passed);
    };
    if (badEntry_ != 0)
        return stale(badEntry_, "this line is not a line of the table");
    // A head that did not parse has set badEntry_ to its line, so the return above keeps an empty
    // head_ from being read here.
    const OffsetTableHeadLine& head = *head_;
    if (head.pairs != index_.pairs || head.indexBytes != index_.bytes)
        return stale(headLine_, "it was written for an index of " + std::to_string(head.pairs) +
                                    " headwords and " + std::to_string(head.indexBytes) +
                                    " bytes, and the index has " + std::to_string(index_.pairs) +
                                    " and " + std::to_string(index_.bytes));
    if (!fileBytes_ || head.fileBytes != *fileBytes_)
        return stale(headLine_, "it was written for a file of " + std::to_string(head.fileBytes) +
                                    " bytes, and the file has " +
                                    (fileBytes_ ? std::to_string(*fileBytes_) : "an unknown number"));
    if (entries_.size() != head.pairs || blocks_.size() != head.pairs)
        return stale(headLine_, "it has " + std::to_string(entries_.size()) +
                                    " lines of blocks for " + std::to_string(blocks_.size()) +
                                    " blocks and " + std::to_string(head.pairs) + " headwords");
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i] != blocks_[i])
            return stale(headLine_ + 1 + i, "its line for block " + std::to_string(i + 1) +
                                                " leads to byte " + std::to_string(entries_[i]) +
                                                ", and the block begins at byte " +
                                                std::to_string(blocks_[i]));
}

} // namespace quarvel::datacheck
