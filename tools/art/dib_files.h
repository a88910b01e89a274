// Writers for the two device-independent-bitmap files: an 8-bit BMP and a 16-colour ICO.
#pragma once

#include "indexed_image.h"

#include <string>

namespace quarvel::art {

// The bytes of an uncompressed 8-bit BMP of image; the palette is padded to 256 entries.
// Throws std::invalid_argument if the palette has more than 256 entries.
std::string encodeBmp8(const IndexedImage& image);

// The bytes of an ICO holding image as one opaque 4-bit (16-colour) icon; the width and the
// height must be 1 to 256 and the palette exactly 16 entries, else std::invalid_argument.
std::string encodeIco4(const IndexedImage& image);

} // namespace quarvel::art
