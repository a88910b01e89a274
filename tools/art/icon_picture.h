// The program icon: a yellow crescent, a magenta pi and a grey arc on dark blue.
#pragma once

#include "indexed_image.h"

#include <vector>

namespace quarvel::art {

// Indices into the standard 16-colour palette used by the icon.
enum IconColour : std::uint8_t {
    kOlive = 3,
    kNavy = 4,
    kSilver = 7,
    kGrey = 8,
    kYellow = 11,
    kMagenta = 13,
};

// The standard 16-colour palette: black, maroon, green, olive, navy, purple, teal, silver,
// grey, red, lime, yellow, blue, magenta, cyan, white.
std::vector<Rgb> standardPalette16();

// Draws the icon at size by size pixels (32 for the icon file, 64 for the large picture); the
// same on every call.
IndexedImage drawIcon(int size);

} // namespace quarvel::art
