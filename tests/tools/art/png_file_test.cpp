// The PNG writer: checksums against published values, and the stored zlib stream read back.
#include "file_bytes.h"
#include "png_file.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quarvel::art::test {
namespace {

// Checks the PNG encoder and its two checksums. The checksums are compared with known values
// first, because the helpers further down use them to verify what the encoder wrote. chunk finds a
// chunk by its type and checks its CRC, and inflateStored then unpacks the IDAT data, so a test
// can compare the plain rows, each led by a filter byte. It reads stored blocks alone, so an
// encoder that compressed its data would fail here.
TEST(Crc32, MatchesTheCheckValues) {
    EXPECT_EQ(crc32(""), 0u);
    EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(crc32("IEND"), 0xAE426082u);
}

TEST(Adler32, MatchesTheCheckValues) {
    EXPECT_EQ(adler32(""), 1u);
    EXPECT_EQ(adler32("Wikipedia"), 0x11E60398u);
}

// The data of a zlib stream made only of stored blocks; fails the test on anything else.
std::string inflateStored(const std::string& zlib) {
    EXPECT_EQ((u8(zlib, 0) << 8 | u8(zlib, 1)) % 31, 0u) << "zlib header check";
    std::string data;
    std::size_t at = 2;
    for (bool last = false; !last;) {
        // Bit 0 marks the last block and the two bits above it give the type. Stored data ends on
        // a whole byte, so the next block header starts in a byte of its own.
        last = (u8(zlib, at) & 1) != 0;
        EXPECT_EQ(u8(zlib, at) >> 1, 0u) << "block type must be stored";
        const std::uint32_t length = le16(zlib, at + 1);
        EXPECT_EQ(length ^ le16(zlib, at + 3), 0xFFFFu) << "NLEN";
        data += zlib.substr(at + 5, length);
        // A block header is 5 bytes: the flag byte, the length and its complement, 2 bytes each.
        at += 5 + length;
    }
    EXPECT_EQ(be32(zlib, at), adler32(data));
    EXPECT_EQ(at + 4, zlib.size());
    return data;
}

// The data of the first chunk of the given type.
std::string chunk(const std::string& png, const std::string& type) {
    // The chunks follow the 8-byte signature. Each has 12 bytes besides its data: length, type and
    // CRC, 4 bytes each.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = be32(png, at);
        if (png.substr(at + 4, 4) == type) {
            // The CRC covers the type and the data but not the length field.
            EXPECT_EQ(be32(png, at + 8 + length), crc32(png.substr(at + 4, 4 + length))) << type;
            return png.substr(at + 8, length);
        }
        at += 12 + length;
    }
    ADD_FAILURE() << "no " << type << " chunk";
    return {};
}

TEST(EncodePng, PacksTwoPixelsPerByteForSixteenColours) {
    const IndexedImage image{3, 2, std::vector<Rgb>(16), {1, 2, 3, 4, 5, 6}};
    const std::string png = encodePng(image);
    // The IHDR data starts at 16, after signature, length and type; width and height take 8 bytes,
    // which puts the bit depth at 24.
    EXPECT_EQ(u8(png, 24), 4u) << "bit depth";
    EXPECT_EQ(u8(png, 25), 3u) << "palette colour type";
    EXPECT_EQ(chunk(png, "PLTE").size(), 48u);
    // Each row is a filter byte 0 and then the nibbles: 1, 2, 3 become 12 30, with the last low
    // nibble unused. The length is given because the text contains zero bytes.
    EXPECT_EQ(inflateStored(chunk(png, "IDAT")), std::string("\0\x12\x30\0\x45\x60", 6));
}

TEST(EncodePng, UsesOneBytePerPixelForMoreThanSixteenColours) {
    const IndexedImage image{2, 1, std::vector<Rgb>(17), {16, 3}};
    const std::string png = encodePng(image);
    EXPECT_EQ(u8(png, 24), 8u) << "bit depth";
    EXPECT_EQ(inflateStored(chunk(png, "IDAT")), std::string("\0\x10\x03", 3));
}

TEST(EncodePng, SplitsLongDataIntoStoredBlocksOf65535) {
    const int side = 300; // 300 rows of 301 bytes: two blocks
    const IndexedImage image{side, side, std::vector<Rgb>(256),
                             std::vector<std::uint8_t>(side * side, 7)};
    // 300 * 301 = 90300 bytes exceed the 65535 that a 16-bit length can hold; the second block
    // takes the other 24765.
    const std::string data = inflateStored(chunk(encodePng(image), "IDAT"));
    ASSERT_EQ(data.size(), static_cast<std::size_t>(side * (side + 1)));
    for (std::size_t i = 0; i < data.size(); ++i) {
        ASSERT_EQ(data[i], i % (side + 1) == 0 ? '\0' : '\x07') << "byte " << i;
    }
}

TEST(EncodePng, RefusesAnEmptyOrOversizedPalette) {
    EXPECT_THROW(encodePng(IndexedImage{1, 1, {}, {0}}), std::invalid_argument);
    EXPECT_THROW(encodePng(IndexedImage{1, 1, std::vector<Rgb>(257), {0}}), std::invalid_argument);
}

} // namespace
} // namespace quarvel::art::test
