// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

// How a heading word of the paradigm window is printed: short in the heading of a row
// ("gen.", "praes."), in full as the title of a column or of a group of rows ("Genitive",
// "Praesens").
enum class HeadingStyle { Short, Full };

// The printed heading of one word of an analysis ("gen", "pres", "1", ...) or of one of the
// window's own words ("parts", "pos", "form", "paradigm", "lookedup"), in the language of a
// Language value (1 English, anything else Latin); an unknown word is printed as it is.
std::string HeadingText(std::string_view word, HeadingStyle style, std::int16_t language);

// The heading of a row: the short headings of its words, separated by single blanks.
std::string RowHeadingText(const std::vector<std::string>& words, std::int16_t language);

} // namespace quarvel
