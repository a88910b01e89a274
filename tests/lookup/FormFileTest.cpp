// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormFile.h"
#include "DataFileError.h"
#include "Limits.h"
#include "MemoryFolder.h"

#include <gtest/gtest.h>

namespace quarvel {
namespace {

// Its first block is broken (two blanks) and no key wants it: it is passed over unread.
const std::string Forms = "@fr~ater,\r\n"
                          "fr~ater nom  sg\r\n"
                          "@ros~a,\r\n"
                          "rosa nom sg\r\n"
                          "ros~ae gen sg\r\n"
                          "@am~o,\r\n"
                          "am~o 1 sg pres act ind\r\n"
                          "@ros~a,\r\n"
                          "rosa voc sg\r\n";

// Each call builds its own folder, so no row sees another's file. A DataFileError passes through
// to the caller, which the tests of broken files rely on.
std::vector<FormBlock> Read(const std::string& file, const std::vector<std::string>& keys) {
    MemoryFolder folder;
    folder.Put(FormFile, file);
    return ReadFormBlocks(folder, keys);
}

TEST(FormFileTest, GivesEachKeyTheLinesOfItsFirstBlock) {
    // The form keeps its "~" and the analysis is split at its blanks. The later "@ros~a," block
    // with the vocative is absent here, because the first block of a key wins.
    const FormBlock rosa = {{"rosa", {"nom", "sg"}}, {"ros~ae", {"gen", "sg"}}};
    const FormBlock amo = {{"am~o", {"1", "sg", "pres", "act", "ind"}}};
    struct Row {
        const char* name;
        std::vector<std::string> keys;
        std::vector<FormBlock> blocks;
    } rows[] = {
        {"one key", {"am~o,"}, {amo}},
        {"keys in another order than the file's", {"am~o,", "ros~a,"}, {amo, rosa}},
        {"a key twice", {"ros~a,", "ros~a,"}, {rosa, rosa}},
        {"a key without a block", {"s~ol,"}, {{}}},
        {"no key", {}, {}},
    };
    // Results follow the keys and not the file: a repeated key gets its block twice, a key without
    // a block gets an empty one, and no keys give no blocks.
    for (const Row& row : rows)
        EXPECT_EQ(Read(Forms, row.keys), row.blocks) << row.name;
}

TEST(FormFileTest, AMissingFileGivesNoAnalyses) {
    MemoryFolder folder;
    // The expected vector holds one empty block, so the result keeps a place for the key even when
    // there is no file.
    EXPECT_EQ(ReadFormBlocks(folder, {"am~o,"}), std::vector<FormBlock>(1));
}

TEST(FormFileTest, ABrokenLineIsAFaultOfTheFileAndTheLine) {
    struct Row {
        const char* name;
        std::string file;
        std::string message;
    } rows[] = {
        {"a form before any key", "rosa nom sg\r\n",
         "quaforms.dat: line 1 comes before the first headword line (\"@\" and its key)"},
        {"a form without analysis", "@ros~a,\r\nrosa\r\n",
         "quaforms.dat: line 2 is not a form followed by the words of its analysis"},
        {"two blanks", "@ros~a,\r\nrosa nom  sg\r\n",
         "quaforms.dat: line 2 is not a form followed by the words of its analysis"},
        {"a digit in the form", "@ros~a,\r\nros4 nom sg\r\n",
         "quaforms.dat: line 2 is not a form followed by the words of its analysis"},
        {"an empty line", "@ros~a,\r\n\r\n",
         "quaforms.dat: line 2 is not a form followed by the words of its analysis"},
    };
    for (const Row& row : rows) {
        try {
            // No row has a block for "x", so at least one key is still unfound when the broken
            // line is met.
            Read(row.file, {"ros~a,", "x"});
            // Reached only if the read returned normally. It records the failure without leaving
            // the loop, so the other rows still run.
            ADD_FAILURE() << row.name << ": no error";
        } catch (const DataFileError& e) {
            EXPECT_EQ(std::string(e.what()), row.message) << row.name;
        }
    }
}

TEST(FormFileTest, ABrokenLineAfterBlocksPassedOverIsNamedWithItsLine) {
    // Blocks that no key wants, of every kind of line end, before the broken wanted one; the file
    // handed out in small reads and in one.
    std::string file;
    // Counts the lines written before the wanted block, so that the expected number comes from the
    // test's own tally and not from the reader.
    std::size_t lines = 0;
    const char* ends[] = {"\r\n", "\n", "\r"};
    for (int block = 0; block < 300; ++block) {
        // Block 0 ends its lines with CR LF, block 1 with LF, block 2 with CR, and so on in turn.
        // Counting a CR LF as two lines, or missing a bare CR, would shift the reported number.
        const std::string end = ends[block % 3];
        file += "@am~o" + std::to_string(block) + "," + end + "am~o 1 sg pres act ind" + end;
        lines += 2;
        // Adds 0 to 6 further lines: block 9 gets 2, which makes 4 with its key line and first
        // form.
        for (int i = 0; i < block % 7; ++i, ++lines)
            file += "am~as 2 sg pres act ind" + end;
    }
    file += "@ros~a,\r\nrosa nom sg\r\nrosa\r\n";
    const std::string message = "quaforms.dat: line " + std::to_string(lines + 3) +
                                " is not a form followed by the words of its analysis";
    // Reads of 5 bytes let a line, or a CR and its LF, be split between two reads.
    for (std::size_t chunk : {std::size_t{5}, std::size_t{0}}) {
        MemoryFolder folder(chunk);
        folder.Put(FormFile, file);
        try {
            ReadFormBlocks(folder, {"ros~a,"});
            ADD_FAILURE() << "no error, reads of " << chunk;
        } catch (const DataFileError& e) {
            EXPECT_EQ(std::string(e.what()), message) << "reads of " << chunk;
        }
    }
}

// A block read holds at most MostBlockLines lines and MostBlockBytes bytes with their CR LF; the
// line that takes it past either is refused with its number. A block that no key wants is passed
// over whatever its size.
TEST(FormFileTest, AWantedBlockBeyondItsLimitsIsRefusedAtTheLineThatPassesThem) {
    // Lines of n bytes with CR LF, "r nom sg" padded with letters of the form.
    const auto lines = [](std::size_t count, std::size_t n) {
        // The fixed tail takes 7 bytes and the CR LF 2, so n = 10 leaves a form of one letter and
        // n = 128 one of 119. A smaller n than 9 would wrap around in the unsigned subtraction.
        std::string line = std::string(n - 2 - std::string(" nom sg").size(), 'r') + " nom sg\r\n";
        std::string text;
        for (std::size_t i = 0; i < count; ++i)
            text += line;
        return text;
    };
    // With a limit of 262144 bytes this is 2048 lines, fewer than the 4000 lines allowed, so the
    // byte limit alone decides those rows.
    const std::size_t wide = MostBlockBytes / 128; // lines of 128 bytes that fill the bytes
    const std::string refused = "quaforms.dat: line ";
    const std::string past = " makes the block of its headword longer than the reader reads ";
    struct Row {
        const char* name;
        std::string block;
        std::size_t kept;
        std::string error;
    } rows[] = {
        {"as many lines as the limit", lines(MostBlockLines, 10), MostBlockLines, ""},
        {"one line more", lines(MostBlockLines + 1, 10), 0,
         refused + std::to_string(MostBlockLines + 2) + past + "(at most 4000 lines)"},
        {"ten million lines", lines(10'000'000, 10), 0,
         refused + std::to_string(MostBlockLines + 2) + past + "(at most 4000 lines)"},
        {"as many bytes as the limit", lines(wide, 128), wide, ""},
        {"one byte more", lines(wide - 1, 128) + lines(1, 129), 0,
         refused + std::to_string(wide + 1) + past + "(at most 262144 bytes)"},
    };
    for (const Row& row : rows) {
        for (const bool wanted : {true, false}) {
            MemoryFolder folder;
            // A sound block follows the large one, so a run that passes over the first must still
            // find its way to the second.
            folder.Put(FormFile, "@r,\r\n" + row.block + "@ros~a,\r\nrosa nom sg\r\n");
            const std::vector<std::string> keys =
                wanted ? std::vector<std::string>{"r,", "ros~a,"} : std::vector<std::string>{"ros~a,"};
            try {
                const std::vector<FormBlock> blocks = ReadFormBlocks(folder, keys);
                EXPECT_TRUE(row.error.empty() || !wanted) << row.name << ": no error";
                // The front block is that of "r," when it is wanted; otherwise it is that of
                // "ros~a,", which has one line.
                EXPECT_EQ(blocks.front().size(), wanted ? row.kept : 1u) << row.name;
            } catch (const DataFileError& e) {
                EXPECT_TRUE(wanted) << row.name << ": a block passed over was refused";
                EXPECT_EQ(std::string(e.what()), row.error) << row.name;
            }
        }
    }
}

} // namespace
} // namespace quarvel
