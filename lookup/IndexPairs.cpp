// SPDX-License-Identifier: GPL-3.0-or-later
#include "IndexPairs.h"

#include "DataFileError.h"
#include "LexiconLookup.h"

namespace quarvel {

IndexPairs::IndexPairs(Folder& folder) : index_(folder, LexiconLookup::IndexFile, IndexLine) {}

bool IndexPairs::Next() {
    if (index_.AtEnd())
        return false;
    key_.assign(index_.NextLine());
    if (index_.AtEnd())
        throw DataFileError(LexiconLookup::IndexFile,
                            "the file ends after line " + std::to_string(index_.LineNumber()) +
                                ", a headword key without its list of forms");
    forms_ = index_.NextLine();
    return true;
}

} // namespace quarvel
