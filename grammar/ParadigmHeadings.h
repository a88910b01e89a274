// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

namespace quarvel {

// The title that a word of the analyses ("pl", "subj", "comp") or one of the paradigm window's
// own words ("pos", "parts", "form", "paradigm", "lookedup") has over a column or a group of rows
// of the paradigm window, in full, in the language of a Language value (1 English, anything
// else Latin): "Plural", "Coniunctivus". An unknown word is given as it is. The rows' own headings
// are the analyses' abbreviations (PrintAnalysis).
std::string_view HeadingTitle(std::string_view word, std::int16_t language);

} // namespace quarvel
