// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FirstLines.h"
#include "Folder.h"
#include "FormOffsets.h"

#include <cstddef>
#include <string_view>

namespace quarvel {

// How the headword index is read: a large one in parts, each on a thread of its own.
struct ScanParts {
    // The least bytes a part has; an index of fewer than twice as many is read in one.
    std::size_t leastBytes = 8u << 20;
    // The most parts: the processor's threads, at most eight.
    std::size_t most = 0;
};

// Reads the index quahdwds.dat of folder once and adds to matches every pair whose form list
// holds needle ("/" + word + "/"), in index order; counts its pairs and bytes into shape. A large
// index is read in parts at once, each by a reader of its own from the first line that begins in
// it, and the parts are put together in order, so that the pairs found, the faults and their
// line numbers are those of one reading from the start: when a line fails, the pairs before it
// are added and the fault is thrown.
void ScanIndex(Folder& folder, std::string_view needle, KeyMatches& matches, IndexShape& shape,
               ScanParts parts = {});

} // namespace quarvel
