// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FormFile.h"
#include "Folder.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

// The offset table at the head of the form file, which lets a lookup read only the blocks it
// shows. Its first line is
//     "%offsets " PAIRS " " INDEX-BYTES " " FILE-BYTES
// (the pairs and the bytes of the headword index it was written for, and the bytes of the form
// file itself), then one line for each block, in the order of the blocks: the block's offset in
// the file, in OffsetDigits decimal digits, so that the line of block N lies at a place of its
// own. A table that does not fit the index and the file as read, or whose line for a block does
// not lead to that block's key line, is stale and passed by: the file is then read through.
constexpr char OffsetTableMark = '%';
constexpr std::string_view OffsetTableHead = "%offsets ";
constexpr std::size_t OffsetDigits = 12;
// An entry line: the digits and CR LF.
constexpr std::size_t OffsetEntryBytes = OffsetDigits + 2;

// What a lookup knows of the index it has just read, which the table must have been written for.
struct IndexShape {
    std::size_t pairs = 0;
    std::size_t bytes = 0;
};

// What the head line of a table says.
struct OffsetTableHeadLine {
    std::size_t pairs = 0;
    std::size_t indexBytes = 0;
    std::size_t fileBytes = 0;
};

// The head line's numbers, or nothing when line is not a head line.
std::optional<OffsetTableHeadLine> ParseOffsetTableHead(std::string_view line);
// The offset of an entry line's digits, or nothing when line is not one.
std::optional<std::size_t> ParseOffsetEntry(std::string_view line);

// The table (its head line and its lines) for blocks of blocksBytes bytes in all, the key line
// of block N at blockStarts[N] counted from the first block, for an index of the given shape.
std::string OffsetTable(const std::vector<std::size_t>& blockStarts, std::size_t blocksBytes,
                        IndexShape index);

// blocks (a form file without a table, lines ending in CR LF) with the table for it put at its
// head, for an index of the given shape whose pair N has block N.
std::string WithOffsetTable(std::string_view blocks, IndexShape index);

// ReadFormBlocks for keys whose first pairs in the index are pairs (in the same order), through
// the table when the file has one that fits the index of the given shape: only the table's
// lines of those pairs and their blocks are read. Otherwise, and whenever the table proves stale
// on the way, the file is read through as ReadFormBlocks does; the blocks found are the same.
std::vector<FormBlock> ReadFormBlocks(Folder& folder, const std::vector<std::string>& keys,
                                      const std::vector<std::size_t>& pairs, IndexShape index);

} // namespace quarvel
