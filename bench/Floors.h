// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The floors that the figures are measured against: the plain cost of reading the same bytes
// from the page cache in blocks and of finding the same substrings in them.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel::bench {

// The substring searches the floor may use; the fastest of them is the floor.
enum class Search { Memmem, Horspool, StringFind };

// Reads the first upto bytes of the file (all of it when upto is 0) in blocks; returns how many.
std::size_t ReadFile(const std::string& path, std::size_t upto = 0);

// A stretch of a file's bytes: [from, to).
struct ByteRange {
    std::size_t from = 0;
    std::size_t to = 0;
};

// Reads each range of the file, in turn, in blocks; returns how many bytes.
std::size_t ReadRanges(const std::string& path, const std::vector<ByteRange>& ranges);

// Reads the whole file in blocks and counts where needle occurs in it.
std::size_t CountInFile(const std::string& path, std::string_view needle, Search how);

// Reads the file in blocks up to the first line that begins with key; returns the bytes read
// before that line, or the file's size when no line begins with it.
std::size_t ReadToLine(const std::string& path, std::string_view key, Search how);

} // namespace quarvel::bench
