// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Findings.h"
#include "FormOffsets.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace quarvel::datacheck {

// Checks the offset table at the head of the form file while its lines go by: it must have been
// written for the index and the form file as they are, and lead to each block's key line. A
// stale or broken table is a warning, named with what does not fit: the reader passes it by and
// reads the file through, with the same analyses but at the cost of the whole file.
class OffsetTableCheck {
public:
    // index: the pairs and bytes of the headword index; fileBytes: those of the form file.
    OffsetTableCheck(IndexShape index, std::optional<std::size_t> fileBytes)
        : index_(index), fileBytes_(fileBytes) {}

    // Takes the line at offset of the file; true when it is a line of the table, which no other
    // check is to see.
    bool Take(std::size_t line, std::size_t offset, std::string_view text);
    // Says what was found, once the file has been read.
    void Finish(Findings& findings) const;

private:
    IndexShape index_;
    std::optional<std::size_t> fileBytes_;
    bool first_ = true;
    std::optional<OffsetTableHeadLine> head_;
    std::size_t headLine_ = 0;
    std::vector<std::size_t> entries_;
    std::vector<std::size_t> blocks_;
    std::size_t badEntry_ = 0; // the line of the first entry that is not one
};

} // namespace quarvel::datacheck
