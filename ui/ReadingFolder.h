// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Folder.h"

#include <filesystem>
#include <memory>
#include <string>

namespace quarvel {

// Whether the folder holds the four data files a reading needs (the text, the headword index,
// the lexicon and the preface), each a regular file or a link to one. Optional files do not
// count.
bool HoldsReading(const std::filesystem::path& folder);

// Whether the folder holds any of the four data files, of whatever kind.
bool HoldsAnyOfReading(const std::filesystem::path& folder);

// The folder the reader reads from, chosen once at its start: the folder it was started in when
// that holds any of the four data files (a student's own text wins, and a file missing or broken
// there is told as such, never made up for from elsewhere), else the installed reading when that
// holds all four. Changes the current folder to the one chosen. With neither, it stays where it is, and
// the folder returned says of a missing file that both places lack it.
std::unique_ptr<Folder> ChooseReadingFolder(const std::filesystem::path& installed);

// The folder of the installed reading, where the package puts the four data files.
std::filesystem::path InstalledReading();

} // namespace quarvel
