// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Folder.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

// One paragraph of the paragraph file, as the reading window shows it: the notes with their
// long-vowel marks expanded and the Latin text as it stands, each line ending with CR LF.
struct PassageParagraph {
    std::string notes;
    std::string latin;
    // Where each line of the Latin text begins, from 0.
    std::vector<std::uint32_t> lineStarts;
};

// Every paragraph of quarvel.txt that the reading can show (at most MostParagraphs), read in one pass by the
// rules of the paragraph reader; a paragraph that the file cuts short holds what is there.
// Throws DataFileError when the file cannot be read or a section is larger than the reader
// shows.
std::vector<PassageParagraph> ReadPassage(Folder& folder);

// The line of the paragraph's Latin text with that number (1 the first), without its line end;
// empty when there is no such line.
std::string_view LineAt(const PassageParagraph& paragraph, std::size_t line);
// The sentence of the text that holds the offset, from after the end of the sentence before
// (".", "?", "!", or the start) to its own end mark included, on one line: line ends and runs of
// blanks are single blanks, with none at either end.
std::string SentenceAt(std::string_view text, std::size_t offset);

} // namespace quarvel
