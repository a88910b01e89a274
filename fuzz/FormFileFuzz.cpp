// SPDX-License-Identifier: GPL-3.0-or-later
// The form file's reader and the paradigm model over any form file: the blocks that
// ReadFormBlocks gives for a few keys must be those of a plain walk over the file's lines, or its
// DataFileError the message of the first fault that walk meets; the table of every block read
// must be one the window can lay out (a column at least, each row a title of one word, a cell for
// the whole row or a cell for each column), and the analyses of the word looked up must print in
// both languages. Any other exception or crash is a fault.
//
// Input: byte 0 the block size (0: unlimited), byte 1 the number of keys (its low two bits),
// each key as a length byte and its bytes, the word looked up the same way, then the form file.

#include "DataFileError.h"
#include "FormFile.h"
#include "MemoryFolder.h"
#include "ParadigmTable.h"
#include "Reference.h"
#include "Require.h"
#include "WordAnalyses.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace quarvel;
using fuzzing::Require;

std::string Take(const std::uint8_t*& at, const std::uint8_t* end, std::size_t n) {
    n = std::min<std::size_t>(n, static_cast<std::size_t>(end - at));
    std::string s(reinterpret_cast<const char*>(at), n);
    at += n;
    return s;
}

std::string Counted(const std::uint8_t*& at, const std::uint8_t* end) {
    if (at == end)
        return {};
    const std::size_t n = *at++;
    return Take(at, end, n);
}

bool Same(const FormBlock& block, const std::vector<reference::FormAnalysisLine>& lines) {
    if (block.size() != lines.size())
        return false;
    for (std::size_t i = 0; i < block.size(); ++i)
        if (block[i].form != lines[i].form || block[i].words != lines[i].words)
            return false;
    return true;
}

// The table's shape, as the window lays it out.
void CheckTable(const ParadigmTable& table) {
    Require(!table.columns.empty(), "a table without columns");
    for (const ParadigmRow& row : table.rows) {
        Require(row.cells.size() <= 1 || row.cells.size() == table.columns.size(),
                "a row of " + std::to_string(row.cells.size()) + " cells in a table of " +
                    std::to_string(table.columns.size()) + " columns");
        Require(!row.cells.empty() || row.heading.size() == 1,
                "a title row of " + std::to_string(row.heading.size()) + " words");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const std::uint8_t* at = data + 2;
    const std::uint8_t* end = data + size;
    std::vector<std::string> keys;
    for (int i = 0; i < (data[1] & 3); ++i)
        keys.push_back(Counted(at, end));
    const std::string word = Counted(at, end);
    const std::string file = Take(at, end, static_cast<std::size_t>(end - at));

    MemoryFolder folder(data[0] & 0x7F);
    folder.Put(FormFile, file);
    const reference::FormReading expected =
        reference::FormBlocks(reference::Lines(file), keys);
    std::vector<FormBlock> blocks;
    try {
        blocks = ReadFormBlocks(folder, keys);
    } catch (const DataFileError& e) {
        Require(!expected.error.empty(), std::string("a good file was refused: ") + e.what());
        Require(e.what() == expected.error, std::string("the error is \"") + e.what() +
                                                "\", a plain reading's \"" + expected.error +
                                                "\"");
        return 0;
    }
    Require(expected.error.empty(), "a bad file was read without an error: " + expected.error);
    Require(blocks.size() == keys.size(), "not a block for each key");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        Require(Same(blocks[i], expected.blocks[i]),
                "the block of key " + std::to_string(i) + " differs from a plain reading's");
        CheckTable(BuildParadigm(blocks[i], word));
        const WordAnalyses analyses = AnalysesOf(blocks[i], word);
        Require(AnalysisText(analyses, 0).empty() == AnalysisText(analyses, 1).empty(),
                "the analyses print in one language only");
    }
    return 0;
}
