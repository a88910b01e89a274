/*
 * Builds a palette PNG in memory as one string. encodePng packs the header, the palette and the
 * pixel rows, and putChunk wraps each part with its length and checksum. The rows first pass
 * through zlibStored, so they carry an Adler-32 inside the stream as well as the CRC-32 of their
 * chunk.
 */
#include "png_file.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace quarvel::art {

namespace {

void put32(std::string& out, std::uint32_t value) { // big-endian, as PNG wants
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
}

void putChunk(std::string& out, std::string_view type, std::string_view data) {
    // The length counts the data alone, while the CRC below covers the type and the data together;
    // that is why both are joined in body first.
    put32(out, static_cast<std::uint32_t>(data.size()));
    std::string body(type);
    body += data;
    out += body;
    put32(out, crc32(body));
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::string zlibStored(std::string_view data) {
    // The zlib header; read as one big-endian number, 0x7801 is 30721 = 31 * 991, and zlib
    // requires a multiple of 31.
    std::string out = {'\x78', '\x01'};
    std::size_t at = 0;
    // Testing at the end makes empty data still yield one final block of length 0, which the
    // stream needs to be complete.
    do {
        // A stored block has a 16-bit length. 70000 bytes become a block of 65535 and a last one
        // of 4465.
        const std::size_t length = std::min<std::size_t>(65535, data.size() - at);
        const bool last = at + length == data.size();
        out.push_back(last ? 1 : 0);
        // Deflate wants the length low byte first, followed by its complement, unlike the
        // big-endian numbers elsewhere in the file.
        out.push_back(static_cast<char>(length & 0xFF));
        out.push_back(static_cast<char>(length >> 8));
        out.push_back(static_cast<char>(~length & 0xFF));
        out.push_back(static_cast<char>((~length >> 8) & 0xFF));
        out += data.substr(at, length);
        at += length;
    } while (at < data.size());
    put32(out, adler32(data));
    return out;
}

} // namespace

std::uint32_t crc32(std::string_view bytes) {
    // Built on the first call only; entry n is the effect of shifting the byte n through the
    // polynomial bit by bit.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (char byte : bytes) {
        c = table[(c ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFu;
}

std::uint32_t adler32(std::string_view bytes) {
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (char byte : bytes) {
        // Without the cast a byte such as 0xFF would count as -1 where char is signed.
        a = (a + static_cast<std::uint8_t>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

std::string encodePng(const IndexedImage& image) {
    if (image.palette.empty() || image.palette.size() > 256) {
        throw std::invalid_argument("a palette PNG holds 1 to 256 colours");
    }
    const int depth = image.palette.size() <= 16 ? 4 : 8;
    std::string header;
    put32(header, static_cast<std::uint32_t>(image.width));
    put32(header, static_cast<std::uint32_t>(image.height));
    header += {static_cast<char>(depth), 3, 0, 0, 0}; // palette colour, no interlace
    std::string palette;
    for (const Rgb& c : image.palette) {
        palette += {static_cast<char>(c.r), static_cast<char>(c.g), static_cast<char>(c.b)};
    }
    std::string scanlines;
    // Rounds up to whole bytes: 5 pixels of 4 bits are 20 bits and take 3 bytes.
    const std::size_t rowBytes = (static_cast<std::size_t>(image.width) * depth + 7) / 8;
    for (int y = 0; y < image.height; ++y) {
        // The zero fill matters beyond the filter byte, because 4-bit pixels are ORed in and an
        // odd width leaves half a byte unused.
        std::string row(rowBytes + 1, '\0'); // filter type 0 first
        for (int x = 0; x < image.width; ++x) {
            if (depth == 8) {
                row[1 + x] = static_cast<char>(image.at(x, y));
            } else {
                // The left pixel of a pair takes the high half: indices 4 and 11 give 0x4B.
                const int shift = x % 2 == 0 ? 4 : 0;
                row[1 + x / 2] =
                    static_cast<char>(row[1 + x / 2] | ((image.at(x, y) & 0x0F) << shift));
            }
        }
        scanlines += row;
    }
    std::string out = "\x89PNG\r\n\x1a\n";
    putChunk(out, "IHDR", header);
    putChunk(out, "PLTE", palette);
    putChunk(out, "IDAT", zlibStored(scanlines));
    putChunk(out, "IEND", "");
    return out;
}

} // namespace quarvel::art
