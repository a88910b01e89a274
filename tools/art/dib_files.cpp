/*
 * Builds complete BMP and ICO files in memory as byte strings, field by field in file order. Both
 * encoders work out their sizes first, because the headers state them ahead of the pixels, then
 * append the headers, the palette and the rows from the bottom up. They share the little-endian
 * writers, the row padding rule, the info header and the palette writer. The icon differs in
 * packing two pixels to a byte and in carrying a transparency mask after the colours.
 */
#include "dib_files.h"

#include <cstdint>
#include <stdexcept>

namespace quarvel::art {

namespace {

// Appends the low byte first and drops everything above bit 15, so 0x0102 becomes the bytes 02 01.
void put16(std::string& out, std::uint32_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void put32(std::string& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// Rounds a row up to whole 32-bit words, as the bitmap format requires. Five pixels at 4 bits are
// 20 bits, and (20 + 31) / 32 * 4 gives 4 bytes; 33 pixels at 1 bit need 8.
std::uint32_t rowStride(int width, int bitsPerPixel) {
    return ((static_cast<std::uint32_t>(width) * bitsPerPixel + 31) / 32) * 4;
}

// A positive height tells readers that the rows run from the bottom up, which is the order both
// encoders write. For an icon the caller passes the doubled height.
void putInfoHeader(std::string& out, int width, int height, int bitsPerPixel,
                   std::uint32_t imageSize, std::uint32_t colours) {
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(width));
    put32(out, static_cast<std::uint32_t>(height));
    put16(out, 1);
    put16(out, static_cast<std::uint32_t>(bitsPerPixel));
    put32(out, 0); // BI_RGB: uncompressed
    put32(out, imageSize);
    put32(out, 3780); // 96 dots per inch
    put32(out, 3780);
    put32(out, colours);
    put32(out, 0);
}

// Entries are stored as blue, green, red and a zero byte. Exactly the requested number is written,
// with Rgb{} standing in past the end of the palette, so the offsets computed by the callers hold
// for a short palette too.
void putPalette(std::string& out, const IndexedImage& image, std::size_t entries) {
    for (std::size_t i = 0; i < entries; ++i) {
        const Rgb c = i < image.palette.size() ? image.palette[i] : Rgb{};
        out.push_back(static_cast<char>(c.b));
        out.push_back(static_cast<char>(c.g));
        out.push_back(static_cast<char>(c.r));
        out.push_back(0);
    }
}

} // namespace

std::string encodeBmp8(const IndexedImage& image) {
    if (image.palette.size() > 256) {
        throw std::invalid_argument("an 8-bit BMP holds at most 256 colours");
    }
    const std::uint32_t stride = rowStride(image.width, 8);
    const std::uint32_t pixelBytes = stride * static_cast<std::uint32_t>(image.height);
    // The file header, the info header and the full palette come to 1078 bytes, where the pixels
    // begin whatever the number of colours used.
    const std::uint32_t offset = 14 + 40 + 256 * 4;
    std::string out;
    out += "BM";
    put32(out, offset + pixelBytes);
    put32(out, 0);
    put32(out, offset);
    putInfoHeader(out, image.width, image.height, 8, pixelBytes, 256);
    putPalette(out, image, 256);
    for (int y = image.height - 1; y >= 0; --y) { // rows from the bottom up
        for (int x = 0; x < image.width; ++x) {
            out.push_back(static_cast<char>(image.at(x, y)));
        }
        // Adds the 0 to 3 bytes that complete the stride: a row 5 pixels wide has a stride of 8
        // and gets 3.
        out.append(stride - static_cast<std::uint32_t>(image.width), '\0');
    }
    return out;
}

std::string encodeIco4(const IndexedImage& image) {
    if (image.width < 1 || image.width > 256 || image.height < 1 || image.height > 256) {
        throw std::invalid_argument("an icon is 1 to 256 pixels wide and high");
    }
    if (image.palette.size() != 16) {
        throw std::invalid_argument("a 4-bit icon needs a palette of exactly 16 colours");
    }
    const std::uint32_t xorStride = rowStride(image.width, 4);
    const std::uint32_t andStride = rowStride(image.width, 1);
    const std::uint32_t height = static_cast<std::uint32_t>(image.height);
    // For 32 by 32 pixels the strides are 16 and 4 bytes, so this is 20 * 32 = 640 and dibBytes is
    // 744.
    const std::uint32_t maskBytes = (xorStride + andStride) * height;
    const std::uint32_t dibBytes = 40 + 16 * 4 + maskBytes;
    std::string out;
    put16(out, 0);
    put16(out, 1);                                        // an icon, not a cursor
    put16(out, 1);                                        // one image
    out.push_back(static_cast<char>(image.width & 0xFF)); // 256 is written as 0
    out.push_back(static_cast<char>(image.height & 0xFF));
    out.push_back(16);
    out.push_back(0);
    put16(out, 1);
    put16(out, 4);
    put32(out, dibBytes);
    // The bitmap starts at byte 22, right after the 6-byte directory header and its single 16-byte
    // entry.
    put32(out, 6 + 16);
    // The height counts the colour mask and the transparency mask together.
    putInfoHeader(out, image.width, image.height * 2, 4, maskBytes, 16);
    putPalette(out, image, 16);
    for (int y = image.height - 1; y >= 0; --y) {
        // The row has to start as zeros because the pixels are OR-ed into it, and the zeros also
        // serve as its padding.
        std::string row(xorStride, '\0');
        for (int x = 0; x < image.width; ++x) {
            const int shift = x % 2 == 0 ? 4 : 0; // the left pixel in the high half
            // Indexes 3 and 10 side by side make the byte 0x3A. The mask keeps a larger index from
            // spilling into its neighbour's half.
            row[x / 2] = static_cast<char>(row[x / 2] | ((image.at(x, y) & 0x0F) << shift));
        }
        out += row;
    }
    out.append(andStride * height, '\0'); // every pixel opaque
    return out;
}

} // namespace quarvel::art
