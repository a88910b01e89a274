// A tiny built-in stroke font of capital letters, so lettering needs no system font.
#pragma once

#include "raster.h"

#include <string_view>
#include <vector>

namespace quarvel::art {

// A glyph on a grid six units high, baseline at 0, y pointing up.
struct Glyph {
    double width = 0;
    std::vector<Polyline> strokes;
};

// Units left empty between two glyphs.
inline constexpr double kGlyphGap = 1.6;

// The glyph of c: A to Z, blank, '*' (a small star) or '.' (a raised dot); throws
// std::invalid_argument for any other character.
const Glyph& glyph(char c);

// Width of text in glyph units, a gap after every glyph included.
double textWidth(std::string_view text);

} // namespace quarvel::art
