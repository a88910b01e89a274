// A picture of palette indices, the form every file writer of the art tool takes.
#pragma once

#include <cstdint>
#include <vector>

namespace quarvel::art {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<Rgb> palette;
    std::vector<std::uint8_t> pixels; // row by row from the top, one index per pixel

    // The index at column x, row y (row 0 at the top).
    std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

} // namespace quarvel::art
