// SPDX-License-Identifier: GPL-3.0-or-later
// The offset table at the head of the form file: a lookup reads only the blocks it shows when the
// table fits, and shows the same analyses whatever is wrong with the table.
#include "FormOffsets.h"
#include "Limits.h"
#include "LexiconLookup.h"
#include "MemoryFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace quarvel {
namespace {

class Box : public DefinitionBox {
public:
    void Show(const DefinitionPage& shown) override { page = shown; }
    DefinitionPage page;
};

const std::string Index = "annus,\r\n/annus/anni/annos/\r\n"
                          "qu~am,\r\n/quam/\r\n"
                          "fr~ater,\r\n/frater/fratris/\r\n"
                          "qu~i,\r\n/qui/quae/quam/\r\n"
                          "populus,\r\n/populus/populi/populusque/\r\n";
const std::string Lexicon = "annus, ann~i, m.: year\r\n"
                            "fr~ater, fr~atris, m.: brother\r\n"
                            "populus, -~i, m.: people\r\n"
                            "qu~am, adv.: how, than\r\n"
                            "qu~i, quae, quod: who, which\r\n";
// The block of fr~ater is long, as the blocks that no key wants are in a dictionary: as long as
// the reader takes a block, since it is looked up as well.
std::string Blocks() {
    std::string frater = "@fr~ater,\r\n";
    for (std::size_t i = 0; i < MostBlockLines; ++i)
        frater += "fr~ater nom sg\r\n";
    return "@annus,\r\nannus nom sg\r\nann~i gen sg\r\nann~os acc pl\r\n"
           "@qu~am,\r\nquam adv\r\n" +
           frater + "@qu~i,\r\nqu~i nom sg m\r\nquam acc sg f\r\n"
                    "@populus,\r\npopulus nom sg\r\n";
}
constexpr IndexShape Shape{5, 0};

std::string GoodFile() {
    return WithOffsetTable(Blocks(), {Shape.pairs, Index.size()});
}

// The file with the table's line of block (from 0) replaced by text.
std::string WithEntry(std::size_t block, const std::string& text) {
    std::string file = GoodFile();
    const std::size_t entries = file.find("\r\n") + 2;
    file.replace(entries + block * OffsetEntryBytes, OffsetDigits, text);
    return file;
}

std::string Replaced(std::string file, const std::string& from, const std::string& to) {
    file.replace(file.find(from), from.size(), to);
    return file;
}

struct Shown {
    std::vector<Definition> entries;
    std::size_t bytes = 0; // of the form file read
};

Shown Look(const std::string& forms, const std::string& word) {
    MemoryFolder folder;
    folder.Put(LexiconLookup::IndexFile, Index);
    folder.Put(LexiconLookup::LexiconFile, Lexicon);
    folder.Put(FormFile, forms);
    Box box;
    LexiconLookup lookup(folder, box);
    lookup.Word = word;
    lookup.LookUpWord();
    return {box.page.entries, folder.BytesRead(FormFile)};
}

TEST(FormOffsetsTest, AGoodTableReadsOnlyTheBlocksOnShow) {
    for (const char* word : {"annos", "quam", "populusque"}) {
        const Shown through = Look(Blocks(), word);
        const Shown table = Look(GoodFile(), word);
        EXPECT_EQ(table.entries, through.entries) << word;
        ASSERT_FALSE(table.entries.front().analyses.empty()) << word;
        // The long block before qu~i and populus is never read.
        EXPECT_LT(table.bytes, 64 * 1024) << word;
    }
    EXPECT_GT(Look(Blocks(), "populusque").bytes, MostBlockLines * 16);
}

TEST(FormOffsetsTest, AStaleTruncatedOrMissingTableGivesTheSameAnalyses) {
    const std::string good = GoodFile();
    const std::string head = good.substr(0, good.find("\r\n") + 2);
    const std::size_t entries = head.size() + Shape.pairs * OffsetEntryBytes;
    struct Row {
        const char* name;
        std::string file;
    } rows[] = {
        {"a good table", good},
        {"no table", Blocks()},
        {"a table for another number of headwords", Replaced(good, "%offsets 5 ", "%offsets 6 ")},
        {"a table for an index of another size",
         Replaced(good, " " + std::to_string(Index.size()) + " ",
                  " " + std::to_string(Index.size() + 1) + " ")},
        {"a block edited after the table was written",
         Replaced(good, "populus nom sg\r\n", "populus nom sg\r\npopule voc sg\r\n")},
        {"the blocks with LF line ends", Replaced(Replaced(good, "ann~i gen sg\r\n", "ann~i gen sg\n"),
                                                  "quam adv\r\n", "quam adv\n")},
        {"a line that leads to another block", WithEntry(3, good.substr(entries - OffsetEntryBytes, OffsetDigits))},
        {"a line that leads past the file", WithEntry(4, "999999999999")},
        {"a line that leads into the table", WithEntry(1, "000000000003")},
        {"a line that is not a number", WithEntry(0, "00000000x000")},
        {"a table cut short", head + good.substr(entries - 3 * OffsetEntryBytes)},
        {"a table without its lines", head + Blocks()},
        {"a head line without its numbers", "%offsets\r\n" + Blocks()},
        {"a file that ends within the table", good.substr(0, head.size() + 20)},
    };
    for (const Row& row : rows)
        for (const char* word : {"annos", "quam", "populusque", "fratris"}) {
            // A file cut within its table has no blocks left to read through either.
            const bool cut = std::string(row.name) == "a file that ends within the table";
            const Shown expected = Look(cut ? std::string() : Blocks(), word);
            EXPECT_EQ(Look(row.file, word).entries, expected.entries) << row.name << ", " << word;
        }
}

TEST(FormOffsetsTest, TheTableIsWrittenOnlyForAnIndexOfAsManyPairsAsBlocks) {
    EXPECT_EQ(WithOffsetTable(Blocks(), {4, Index.size()}), Blocks());
    const std::string file = GoodFile();
    const std::optional<OffsetTableHeadLine> head =
        ParseOffsetTableHead(file.substr(0, file.find("\r\n")));
    ASSERT_TRUE(head);
    EXPECT_EQ(head->pairs, 5u);
    EXPECT_EQ(head->indexBytes, Index.size());
    EXPECT_EQ(head->fileBytes, file.size());
    // Each line of the table leads to its block's key line.
    const std::size_t entries = file.find("\r\n") + 2;
    for (std::size_t i = 0; i < head->pairs; ++i) {
        const auto at = ParseOffsetEntry(file.substr(entries + i * OffsetEntryBytes, OffsetDigits));
        ASSERT_TRUE(at) << i;
        EXPECT_EQ(file[*at], '@') << i;
        EXPECT_EQ(file[*at - 1], '\n') << i;
    }
}

// A block read through the table is held to the reader's limits as one read through the file.
TEST(FormOffsetsTest, ABlockReadThroughTheTableHasTheSameLimits) {
    const std::string blocks = Replaced(Blocks(), "@qu~i,", "fr~ater nom sg\r\n@qu~i,");
    for (const std::string& file : {blocks, WithOffsetTable(blocks, {Shape.pairs, Index.size()})}) {
        try {
            Look(file, "fratris");
            ADD_FAILURE() << "a block of " << MostBlockLines + 1 << " lines was read";
        } catch (const DataFileError& e) {
            const std::string message = e.what();
            EXPECT_TRUE(message.starts_with("quaforms.dat: line ") &&
                        message.ends_with(" makes the block of its headword longer than the "
                                          "reader reads (at most 4000 lines)"))
                << message;
        }
    }
}

} // namespace
} // namespace quarvel
