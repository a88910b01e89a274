// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Folder.h"

#include <memory>
#include <string>

namespace quarvel {

// The folder the program was started in. Only regular files are read (links followed): a folder,
// a pipe, a device or a socket in a data file's place is refused, and opening a file and
// checking its kind are one step on the opened file itself, so that no open waits for a writer
// and no read goes on for ever, whatever is put in the file's place meanwhile. A missing file is
// a MissingFileError; every other fault a DataFileError naming the file.
class WorkingFolder : public Folder {
public:
    std::unique_ptr<ByteSource> Open(const std::string& name) override;
};

} // namespace quarvel
