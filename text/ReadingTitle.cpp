// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadingTitle.h"

#include "DataFileError.h"
#include "LineReader.h"

namespace quarvel {

std::optional<ReadingTitle> ReadReadingTitle(Folder& folder) {
    std::optional<LineReader> file;
    try {
        file.emplace(folder, ReadingTitle::FileName, ReadingTitle::Line);
    } catch (const MissingFileError&) {
        // Only a missing file means no title; any other exception goes on to the caller.
        return std::nullopt;
    }
    std::string lines[4];
    int count = 0;
    for (; count < 4 && !file->AtEnd(); ++count)
        lines[count] = file->NextLine();
    ReadingTitle result;
    result.title[0] = lines[0];
    result.author[0] = lines[1];
    // The third line alone decides for both fields: a file of three lines gives count 3, so the
    // English author is the empty lines[3], not lines[1].
    const bool english = count > 2;
    result.title[1] = english ? lines[2] : lines[0];
    result.author[1] = english ? lines[3] : lines[1];
    return result;
}

} // namespace quarvel
