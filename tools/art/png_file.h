// A writer of palette PNG files, stored without compression so the bytes depend on nothing
// but the picture.
#pragma once

#include "indexed_image.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quarvel::art {

// The CRC-32 used by PNG chunks (polynomial 0xEDB88320) of bytes.
std::uint32_t crc32(std::string_view bytes);

// The Adler-32 checksum used by zlib streams of bytes.
std::uint32_t adler32(std::string_view bytes);

// The bytes of a PNG of image: 4 bits per pixel if the palette has up to 16 entries, else 8;
// throws std::invalid_argument for an empty palette or one of more than 256 entries.
std::string encodePng(const IndexedImage& image);

} // namespace quarvel::art
