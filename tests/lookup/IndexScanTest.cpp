// SPDX-License-Identifier: GPL-3.0-or-later
// The index read in parts finds what one reading from the start finds, wherever the parts begin.
#include "IndexScan.h"
#include "DataFileError.h"
#include "LexiconLookup.h"
#include "MemoryFolder.h"

#include <gtest/gtest.h>

namespace quarvel {
namespace {

// Checks that an index scanned in many small parts gives the same result as one scanned whole.
// ScanOf runs the scan over a file in memory and gathers matches, shape and fault text into one
// Scan, so a single comparison covers success and failure. The test takes the one-part result as
// its standard and repeats the scan over a range of part sizes.
struct Scan {
    std::vector<std::string> keys;
    std::vector<std::size_t> pairs;
    std::size_t indexPairs = 0;
    std::size_t bytes = 0;
    std::string fault;

    bool operator==(const Scan&) const = default;
};

Scan ScanOf(const std::string& index, const std::string& word, ScanParts parts) {
    MemoryFolder folder;
    folder.Put(LexiconLookup::IndexFile, index);
    KeyMatches matches;
    IndexShape shape;
    Scan scan;
    try {
        ScanIndex(folder, "/" + word + "/", matches, shape, parts);
        // The shape is copied only after a scan without fault and otherwise stays 0. Keys and pair
        // numbers are copied below in either case, so matches found before a fault must agree too.
        scan.indexPairs = shape.pairs;
        scan.bytes = shape.bytes;
    } catch (const DataFileError& e) {
        scan.fault = e.what();
    }
    scan.keys = matches.Keys();
    scan.pairs = matches.FirstPairs();
    return scan;
}

// The key "/solis/," holds just what a search for "solis" looks for. A part that began there and
// took the key line for a list of forms would report a false match.
std::string Index(const std::string& end) {
    return "am~o," + end + "/amo/amas/amat/" + end + "am~or," + end + "/amor/amoris/" + end +
           "/solis/," + end + "/sol/solis/" + end + "s~olus," + end + "/solus/sola/solum/solis/" +
           end + "am~o (2)," + end + "/amat/" + end;
}

TEST(IndexScanTest, PartsFindWhatOneReadingFinds) {
    struct Row {
        const char* name;
        std::string index;
        std::string word;
    } rows[] = {
        {"CR LF", Index("\r\n"), "solis"},
        {"LF", Index("\n"), "amat"},
        {"a bare CR", Index("\r"), "solis"},
        {"a key that holds the word between slashes", Index("\r\n"), "solis"},
        {"the last line without its end", Index("\r\n").substr(0, Index("\r\n").size() - 2), "amat"},
        {"a byte 26 within", Index("\r\n").insert(40, "\x1a"), "amo"},
        {"a key without its list", Index("\r\n") + "v~er,\r\n", "amo"},
        {"a line longer than the reader reads",
         Index("\r\n") + "longus,\r\n/" + std::string(1 << 20, 'a') + "/\r\n", "amat"},
        {"no match", Index("\r\n"), "nemo"},
    };
    for (const Row& row : rows) {
        // A least size of 1 GiB and at most one part keep the whole index in one piece.
        const Scan one = ScanOf(row.index, row.word, {1u << 30, 1});
        // Guards against a standard that found nothing, which would let the comparisons agree
        // without testing a match. Only "nemo" is meant to find nothing.
        EXPECT_TRUE(!one.keys.empty() || !one.fault.empty() || row.word == "nemo") << row.name;
        // Parts of every size, so that a part begins at every byte of the file.
        for (std::size_t least = 1; least < 40; ++least)
            for (std::size_t most : {2u, 3u, 8u})
                EXPECT_EQ(ScanOf(row.index, row.word, {least, most}), one)
                    << row.name << ", parts of " << least << " bytes, at most " << most;
    }
}

} // namespace
} // namespace quarvel
