// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Findings.h"

#include <string_view>

namespace quarvel::datacheck {

// Checks the raw bytes of a data file: a NUL byte, a byte that code page 1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) and a byte 26 with anything after it (the reader stops there)
// are faults, each reported at its line and column; lines that end in a bare LF or a bare CR
// give one warning per kind at the first such line. Lines are counted by the reader's rules.
void CheckBytes(std::string_view file, std::string_view bytes, Findings& findings);

} // namespace quarvel::datacheck
