// SPDX-License-Identifier: GPL-3.0-or-later
// The 16-colour ICO writer: header fields, row order, nibble order, padding and refusals.
#include "IcoFile.h"
#include "file_bytes.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace quarvel::art::test {
namespace {

// Checks the 16-colour ICO encoder by building indexed pictures, encoding them and reading numbers
// back at fixed offsets. The layout under test is directory, bitmap header, palette, colour rows
// and then the mask. Both row blocks run from the bottom up and are padded to 4 bytes a row. The
// offset here, 126, is where the colour rows start, and it holds because the palette has exactly
// 16 entries of 4 bytes.
constexpr std::size_t kColourRows = 22 + 40 + 64; // directory, bitmap header, palette

// An indexed picture of width by height with the given indices, row by row from the top.
QImage indexed(int width, int height, const std::vector<int>& pixels, int colours = 16) {
    QImage image(width, height, QImage::Format_Indexed8);
    QList<QRgb> palette;
    for (int i = 0; i < colours; ++i) {
        // The three channels differ in every entry but the first, so a palette written in the
        // wrong channel order is noticed.
        palette.append(qRgb(i, 2 * i, 3 * i));
    }
    image.setColorTable(palette);
    // A new QImage has undefined pixels. Filling it lets a test pass an empty list and still get a
    // picture with index 0 throughout.
    image.fill(0);
    for (int i = 0; i < static_cast<int>(pixels.size()); ++i) {
        // Position i becomes column and row: with width 1, the second index of {3, 9} lands at (0,
        // 1), the bottom row.
        image.setPixel(i % width, i / width, static_cast<uint>(pixels[i]));
    }
    return image;
}

std::string bytesOf(const QByteArray& bytes) {
    return bytes.toStdString();
}

TEST(EncodeIco4, WritesTheDirectoryAndTheBitmapHeader) {
    const std::string ico = bytesOf(encodeIco4(indexed(32, 32, {})));
    // 32 pixels take 16 bytes at 4 bits and 4 bytes in the 1-bit mask, both already multiples of
    // 4: 126 + 512 + 128 = 766.
    ASSERT_EQ(ico.size(), kColourRows + 16 * 32 + 4 * 32);
    EXPECT_EQ(le16(ico, 0), 0u) << "reserved";
    EXPECT_EQ(le16(ico, 2), 1u) << "an icon";
    EXPECT_EQ(le16(ico, 4), 1u) << "one image";
    EXPECT_EQ(u8(ico, 6), 32u) << "width";
    EXPECT_EQ(u8(ico, 7), 32u) << "height";
    EXPECT_EQ(u8(ico, 8), 16u) << "colours";
    EXPECT_EQ(le16(ico, 12), 4u) << "bits per pixel";
    EXPECT_EQ(le32(ico, 14), ico.size() - 22) << "bytes of the image";
    EXPECT_EQ(le32(ico, 18), 22u) << "offset of the image";
    EXPECT_EQ(le32(ico, 22), 40u) << "bitmap header size";
    // The bitmap header counts the mask as further rows, hence 2 * 32, while the directory above
    // gives the plain 32.
    EXPECT_EQ(le32(ico, 30), 64u) << "height of colour rows and mask together";
    EXPECT_EQ(le16(ico, 36), 4u) << "bits per pixel";
    EXPECT_EQ(le32(ico, 38), 0u) << "uncompressed";
    EXPECT_EQ(le32(ico, 54), 16u) << "colours used";
}

TEST(EncodeIco4, WritesThePaletteAsBlueGreenRedAndZero) {
    const std::string ico = bytesOf(encodeIco4(indexed(1, 1, {0})));
    for (std::uint32_t i = 0; i < 16; ++i) {
        const std::size_t at = 22 + 40 + 4 * i;
        EXPECT_EQ(u8(ico, at), 3 * i) << "blue of entry " << i;
        EXPECT_EQ(u8(ico, at + 1), 2 * i) << "green of entry " << i;
        EXPECT_EQ(u8(ico, at + 2), i) << "red of entry " << i;
        EXPECT_EQ(u8(ico, at + 3), 0u) << "entry " << i;
    }
}

TEST(EncodeIco4, PutsTheLeftPixelInTheHighNibble) {
    const std::string ico = bytesOf(encodeIco4(indexed(2, 1, {1, 2})));
    EXPECT_EQ(u8(ico, kColourRows), 0x12u);
}

TEST(EncodeIco4, StoresTheBottomRowFirstPadsRowsAndLeavesEveryPixelOpaque) {
    const std::string ico = bytesOf(encodeIco4(indexed(1, 2, {3, 9})));
    // The single pixel fills the high nibble; the low nibble and the next three bytes are padding.
    EXPECT_EQ(u8(ico, kColourRows), 0x90u) << "bottom row";
    EXPECT_EQ(u8(ico, kColourRows + 4), 0x30u) << "top row, after 4 bytes of padded row";
    ASSERT_EQ(ico.size(), kColourRows + 2 * 4 + 2 * 4) << "two padded rows of each mask";
    // Two colour rows of 4 bytes come before the mask. A clear mask bit means that the pixel is
    // drawn.
    EXPECT_EQ(le32(ico, kColourRows + 8), 0u) << "mask of the bottom row";
    EXPECT_EQ(le32(ico, kColourRows + 12), 0u) << "mask of the top row";
}

TEST(EncodeIco4, WritesA256PixelSideAsZero) {
    const std::string ico = bytesOf(encodeIco4(indexed(256, 1, {})));
    EXPECT_EQ(u8(ico, 6), 0u);
    EXPECT_EQ(u8(ico, 7), 1u);
}

TEST(EncodeIco4, RefusesWhatIsNoSixteenColourPictureOfSides1To256) {
    struct Row {
        const char* name;
        QImage image;
    };
    // Each picture breaks one rule and keeps to the others where it can: the wrong colour counts
    // come with a valid size, and the wrong sides with 16 colours. QImage() has no size at all.
    const Row rows[] = {
        {"15 colours", indexed(1, 1, {0}, 15)},
        {"17 colours", indexed(1, 1, {0}, 17)},
        {"not indexed", QImage(1, 1, QImage::Format_RGB32)},
        {"257 wide", indexed(257, 1, {})},
        {"257 high", indexed(1, 257, {})},
        {"empty", QImage()},
    };
    for (const Row& row : rows) {
        EXPECT_THROW(encodeIco4(row.image), std::invalid_argument) << row.name;
    }
}

} // namespace
} // namespace quarvel::art::test
