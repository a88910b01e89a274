// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DataFileError.h"
#include "Folder.h"
#include "FormAnalysis.h"
#include "LineReader.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

// The form file quaforms.dat says what each form of the headword index is. It is a sequence of
// blocks, one for each headword, in the order of the index: a line "@" + the headword's key,
// exactly as the index's key line, then one line for each analysis of a form of that headword:
// the form with its long-vowel marks ("~") and capitals as the source list gives them, a blank,
// and the words of the analysis separated by single blanks ("ros~arum gen pl"). Forms with an
// enclitic joined have no lines of their own: they are their base form's, with the enclitic named.
constexpr const char* FormFile = "quaforms.dat";

// The analysis of one line of a block ("ros~arum gen pl"), or nothing when the line is not a
// form of letters and marks, a blank, and words separated by single blanks.
std::optional<FormAnalysis> ParseFormLine(std::string_view line);

// The fault of line number line of a block of the form file, which is not an analysis line.
DataFileError NotAnAnalysisLine(std::size_t line);

// For each of keys, the lines of the first block of the form file whose key is that key (none
// when no block has it). Reads the file once, from its start until every key has been met or the
// file ends, and passes over the lines of the blocks that no key wants without looking at them. A
// missing file gives every key none; a file that cannot be read, or a line before the first key
// line or in a wanted block that is not an analysis line, or one that takes a wanted block past
// MostBlockLines or MostBlockBytes, throws DataFileError naming the file and the line. An offset
// table at the head of the file (FormOffsets.h) is passed over.
std::vector<FormBlock> ReadFormBlocks(Folder& folder, const std::vector<std::string>& keys);
// The form file opened for reading, or none when the folder has none; any other fault of the
// open throws DataFileError.
std::optional<LineReader> OpenFormFile(Folder& folder);
// ReadFormBlocks on the form file opened as file, from its start.
std::vector<FormBlock> ReadFormBlocksFrom(LineReader& file, const std::vector<std::string>& keys);

// ReadFormBlocks one block at a time, so that no more than one block is held: calls each(place,
// block) for every place in keys whose key's block has been read, as soon as it has been read, in
// the order of the file; a key without a block gets no call.
void ReadFormBlocks(Folder& folder, const std::vector<std::string>& keys,
                    const std::function<void(std::size_t, const FormBlock&)>& each);

} // namespace quarvel
