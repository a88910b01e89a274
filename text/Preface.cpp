// SPDX-License-Identifier: GPL-3.0-or-later
#include "Preface.h"

#include "DataFileError.h"
#include "LineReader.h"

namespace quarvel {

std::string ReadPreface(Folder& folder) {
    LineReader file(folder, PrefaceFile, ShownLine);
    // A file whose first byte is 26 counts as empty too; a lone blank line passes and gives CR LF.
    if (file.AtEnd())
        throw DataFileError(PrefaceFile, "the file is empty; it should hold the preface text");
    std::string text;
    while (!file.AtEnd()) {
        // Copied at once, since the next AtEnd may refill the buffer that the view points into.
        text += file.NextLine();
        text += "\r\n";
        if (text.size() > LargestSection)
            throw DataFileError(PrefaceFile, SectionTooLarge(file.LineNumber(), "preface"));
    }
    return text;
}

} // namespace quarvel
