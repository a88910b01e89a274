// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Folder.h"
#include "Limits.h"

#include <optional>
#include <string>

namespace quarvel {

// The title and the author of a reading of one's own, as the title window shows them in each
// interface language, from the optional file quatitle.txt of the reading's folder: line 1 the
// title and line 2 the author as shown with the Latin interface, lines 3 and 4 the same with the
// English one. Without lines 3 and 4 the first two serve both languages; a line not there is
// empty, and lines after the fourth are not read.
struct ReadingTitle {
    static constexpr const char* FileName = "quatitle.txt";
    // A line the title window shows on one line of its own.
    static constexpr LineLimit Line{200, "shows"};

    // Indexed by the Language flag: 0 Latin, 1 English.
    std::string title[2];
    std::string author[2];
};

// The reading's own title from quatitle.txt of folder, or nothing when the folder has no such
// file. Throws DataFileError naming the file when it cannot be read or a line is longer than
// ReadingTitle::Line.
std::optional<ReadingTitle> ReadReadingTitle(Folder& folder);

} // namespace quarvel
