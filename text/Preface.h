// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Folder.h"

#include <string>

namespace quarvel {

constexpr const char* PrefaceFile = "preface.doc";

// The text of preface.doc for the about window: every line, the last included, each followed by
// CR LF. Throws DataFileError when the file cannot be opened, holds no line at all, or holds a
// line or a whole text longer than the reader shows.
std::string ReadPreface(Folder& folder);

} // namespace quarvel
