// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Findings.h"

#include <cstddef>
#include <string_view>

namespace quarvel::datacheck {

// Checks the long-vowel marks of a notes, lexicon or key line: every "~" must stand directly
// before a lower-case vowel. A mark before anything else is a fault (the reader drops it together
// with the byte after it, so the scan goes on after that byte), as is a mark that ends the line.
// So is a mark on a vowel that Latin always has short: before a final m, t, nt or ntur
// (col~ebat, not col~eb~at), and in a word of more than one syllable before a final r or l
// (m~aior, not m~ai~or).
void CheckVowelMarks(std::string_view file, std::size_t line, std::string_view text,
                     Findings& findings);

// Checks a Latin line, which is shown as stored: every "~" in it is a fault.
void CheckNoVowelMarks(std::string_view file, std::size_t line, std::string_view text,
                       Findings& findings);

} // namespace quarvel::datacheck
