// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quarvel {

// Rewrites s in place: a "~" followed by a lower-case vowel becomes that vowel with a circumflex
// (code page 1252 bytes 226, 234, 238, 244, 251); a "~" followed by any other byte is dropped
// together with that byte; a "~" that ends the string stays.
void ExpandVowelMarks(std::string& s);
// Appends text to out with its marks expanded as ExpandVowelMarks expands them.
void AppendExpanded(std::string& out, std::string_view text);

} // namespace quarvel
