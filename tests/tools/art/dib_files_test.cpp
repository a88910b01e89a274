// The BMP and ICO writers: row order, padding, nibble order and refusals.
#include "dib_files.h"
#include "file_bytes.h"
#include "icon_picture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quarvel::art::test {
namespace {

// Checks the BMP and ICO encoders by reading bytes and little-endian numbers back from fixed
// offsets in the encoded string. The pictures come from imageOf, which takes pixel indices row by
// row from the top and leaves the palette entries at their default, so a test about colours sets
// them afterwards. Pictures the encoders cannot store must end in std::invalid_argument. The last
// test encodes nothing: it looks at the drawn icon's palette size and indices.
IndexedImage imageOf(int width, int height, std::vector<std::uint8_t> pixels, std::size_t colours) {
    return IndexedImage{width, height, std::vector<Rgb>(colours), std::move(pixels)};
}

TEST(EncodeBmp8, RowsArePaddedToFourBytes) {
    struct Row {
        const char* name;
        int width;
        std::uint32_t stride;
    };
    const Row rows[] = {
        {"one", 1, 4}, {"three", 3, 4}, {"four", 4, 4}, {"five", 5, 8}, {"224", 224, 224}};
    for (const Row& row : rows) {
        const IndexedImage image =
            imageOf(row.width, 2, std::vector<std::uint8_t>(row.width * 2, 1), 2);
        const std::string bmp = encodeBmp8(image);
        // 1078 is the 14-byte file header, the 40-byte bitmap header and 256 palette entries of 4
        // bytes. Width 5 gives 1078 + 2 * 8 = 1094.
        EXPECT_EQ(bmp.size(), 1078u + 2 * row.stride) << row.name;
        EXPECT_EQ(le32(bmp, 2), bmp.size()) << row.name;
        EXPECT_EQ(le32(bmp, 34), 2 * row.stride) << row.name;
    }
}

TEST(EncodeBmp8, StoresTheBottomRowFirst) {
    const std::string bmp = encodeBmp8(imageOf(1, 2, {5, 7}, 8));
    // A row of one pixel takes 4 bytes with its padding, so the second stored row starts at 1078 +
    // 4.
    EXPECT_EQ(u8(bmp, 1078), 7u) << "bottom row";
    EXPECT_EQ(u8(bmp, 1082), 5u) << "top row";
}

TEST(EncodeBmp8, WritesPaletteAsBlueGreenRedAndPadsTo256) {
    IndexedImage image = imageOf(1, 1, {0}, 1);
    image.palette[0] = {10, 20, 30};
    const std::string bmp = encodeBmp8(image);
    EXPECT_EQ(u8(bmp, 54), 30u);
    EXPECT_EQ(u8(bmp, 55), 20u);
    EXPECT_EQ(u8(bmp, 56), 10u);
    // The palette starts at 54 and holds one colour, so 58 is the first entry the encoder has to
    // fill in itself.
    EXPECT_EQ(le32(bmp, 58), 0u) << "padding entry";
    EXPECT_EQ(le32(bmp, 46), 256u);
}

TEST(EncodeBmp8, RefusesMoreThan256Colours) {
    EXPECT_THROW(encodeBmp8(imageOf(1, 1, {0}, 257)), std::invalid_argument);
}

TEST(EncodeIco4, PutsTheLeftPixelInTheHighNibble) {
    const std::string ico = encodeIco4(imageOf(2, 1, {1, 2}, 16));
    // Directory (22), bitmap header (40) and 16 palette entries of 4 bytes come before the pixels,
    // which start at 126.
    EXPECT_EQ(u8(ico, 22 + 40 + 64), 0x12u);
}

TEST(EncodeIco4, StoresTheBottomRowFirstAndPadsRows) {
    const std::string ico = encodeIco4(imageOf(1, 2, {3, 9}, 16));
    const std::size_t xorMask = 22 + 40 + 64;
    EXPECT_EQ(u8(ico, xorMask), 0x90u) << "bottom row";
    EXPECT_EQ(u8(ico, xorMask + 4), 0x30u) << "top row, after 4 bytes of padded row";
    EXPECT_EQ(ico.size(), xorMask + 2 * 4 + 2 * 4) << "two padded rows of each mask";
}

TEST(EncodeIco4, WritesAll256PixelSidesAsZero) {
    const std::string ico = encodeIco4(imageOf(256, 1, std::vector<std::uint8_t>(256, 0), 16));
    // The directory gives a side one byte, which cannot hold 256; the format writes it as 0.
    EXPECT_EQ(u8(ico, 6), 0u);
    EXPECT_EQ(u8(ico, 7), 1u);
}

TEST(EncodeIco4, RefusesAPaletteThatIsNot16Colours) {
    EXPECT_THROW(encodeIco4(imageOf(1, 1, {0}, 15)), std::invalid_argument);
    EXPECT_THROW(encodeIco4(imageOf(1, 1, {0}, 17)), std::invalid_argument);
}

TEST(EncodeIco4, RefusesSidesOutside1To256) {
    EXPECT_THROW(encodeIco4(imageOf(0, 1, {}, 16)), std::invalid_argument);
    // The pixel count matches the width, which leaves the width as the reason for the refusal.
    EXPECT_THROW(encodeIco4(imageOf(257, 1, std::vector<std::uint8_t>(257, 0), 16)),
                 std::invalid_argument);
}

TEST(DrawIcon, UsesOnlyTheStandardPalette) {
    for (int side : {32, 64}) {
        const IndexedImage icon = drawIcon(side);
        EXPECT_EQ(icon.palette.size(), 16u) << side;
        ASSERT_EQ(icon.pixels.size(), static_cast<std::size_t>(side * side)) << side;
        for (std::uint8_t index : icon.pixels) {
            ASSERT_LT(index, 16) << side;
        }
    }
}

} // namespace
} // namespace quarvel::art::test
