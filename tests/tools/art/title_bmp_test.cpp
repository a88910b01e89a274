// SPDX-License-Identifier: GPL-3.0-or-later
// The committed title picture: its headers, and a cream disc on white drawn in black.
#include "file_bytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>

namespace quarvel::art::test {
namespace {

// Checks the title picture first as a file, with its headers, size and palette, and then as a
// drawing. The drawing tests go over the pixels and look up each colour through colourAt, which
// leads from position to palette index to red, green and blue. They measure from the pixel's
// middle to the point 112, 119, the centre of the picture, and depend on the exact file size they
// assert first.
constexpr std::uint32_t kWidth = 224;
constexpr std::uint32_t kHeight = 238;
// File header, info header and 256 palette entries of 4 bytes: 54 + 1024 = 1078.
constexpr std::uint32_t kPixelOffset = 14 + 40 + 256 * 4;

class TitleBmp : public ::testing::Test {
protected:
    std::string bmp = readFile(dataFile("title.bmp"));

    // Red, green and blue of the pixel at column x, row y counted from the top.
    std::array<std::uint32_t, 3> colourAt(std::uint32_t x, std::uint32_t y) const {
        // Rows are padded to a multiple of four bytes. 224 is one already, so the stride equals
        // the width, but the rounding keeps the sum right for another width.
        const std::uint32_t stride = (kWidth + 3) / 4 * 4;
        // Rows are stored bottom-up: the top row, y = 0, starts at 1078 + 237 * 224 = 54166. y
        // must be below kHeight, or the unsigned subtraction wraps.
        const std::uint32_t index = u8(bmp, kPixelOffset + (kHeight - 1 - y) * stride + x);
        const std::size_t entry = 54 + index * 4;
        return {u8(bmp, entry + 2), u8(bmp, entry + 1), u8(bmp, entry)};
    }
};

TEST_F(TitleBmp, FileHeaderHasSignatureSizeAndPixelOffset) {
    ASSERT_GE(bmp.size(), 54u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_EQ(le32(bmp, 2), bmp.size()) << "size field disagrees with the file";
    EXPECT_EQ(le32(bmp, 6), 0u) << "reserved fields";
    EXPECT_EQ(le32(bmp, 10), kPixelOffset);
}

TEST_F(TitleBmp, InfoHeaderIs224By238At8BitsUncompressed) {
    ASSERT_GE(bmp.size(), 54u);
    EXPECT_EQ(le32(bmp, 14), 40u) << "BITMAPINFOHEADER size";
    EXPECT_EQ(le32(bmp, 18), kWidth);
    EXPECT_EQ(le32(bmp, 22), kHeight) << "positive height: rows stored bottom-up";
    EXPECT_EQ(le16(bmp, 26), 1u) << "planes";
    EXPECT_EQ(le16(bmp, 28), 8u) << "bits per pixel";
    EXPECT_EQ(le32(bmp, 30), 0u) << "BI_RGB";
    const std::uint32_t imageSize = le32(bmp, 34);
    // An uncompressed bitmap may leave its image size at 0; otherwise it is 224 * 238 = 53312.
    EXPECT_TRUE(imageSize == 0 || imageSize == kWidth * kHeight) << imageSize;
    const std::uint32_t coloursUsed = le32(bmp, 46);
    EXPECT_TRUE(coloursUsed == 0 || coloursUsed == 256) << coloursUsed;
}

TEST_F(TitleBmp, SizeIsHeadersPlus256ColourPalettePlusPaddedRows) {
    EXPECT_EQ(bmp.size(), 54u + 1024u + (kWidth + 3) / 4 * 4 * kHeight);
    // The sum worked out, 54 + 1024 + 53312, which the drawing tests use as their precondition.
    EXPECT_EQ(bmp.size(), 54390u);
}

TEST_F(TitleBmp, PaletteEntriesHaveZeroReservedByte) {
    ASSERT_GE(bmp.size(), kPixelOffset);
    for (std::uint32_t i = 0; i < 256; ++i) {
        EXPECT_EQ(u8(bmp, 54 + i * 4 + 3), 0u) << "palette entry " << i;
    }
}

TEST_F(TitleBmp, OutsideTheCircleIsWhite) {
    ASSERT_EQ(bmp.size(), 54390u);
    for (std::uint32_t y = 0; y < kHeight; ++y) {
        for (std::uint32_t x = 0; x < kWidth; ++x) {
            // The half moves from the pixel's corner to its middle. A radius of 112 reaches the
            // left and right edges and leaves 7 rows free above and below.
            if (std::hypot(x + 0.5 - 112, y + 0.5 - 119) > 112) {
                const auto rgb = colourAt(x, y);
                ASSERT_EQ(rgb, (std::array<std::uint32_t, 3>{255, 255, 255}))
                    << "pixel " << x << "," << y;
            }
        }
    }
}

TEST_F(TitleBmp, InsideTheCircleBlackLinesStandOnCream) {
    ASSERT_EQ(bmp.size(), 54390u);
    std::map<std::array<std::uint32_t, 3>, int> counts;
    for (std::uint32_t y = 0; y < kHeight; ++y) {
        for (std::uint32_t x = 0; x < kWidth; ++x) {
            // Stops 12 pixels short of the rim, so that the edge of the disc does not enter the
            // counts.
            if (std::hypot(x + 0.5 - 112, y + 0.5 - 119) < 100) {
                ++counts[colourAt(x, y)];
            }
        }
    }
    auto commonest = counts.begin();
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        if (it->second > commonest->second) {
            commonest = it;
        }
    }
    const auto [r, g, b] = commonest->first;
    // Cream is any light colour that leans to red and yellow: red above 200, green no more than
    // red, blue below green and more than 20 below red.
    EXPECT_TRUE(r > 200 && r >= g && g > b && b + 20 < r) << "ground " << r << "," << g << "," << b;
    const std::array<std::uint32_t, 3> black = {0, 0, 0};
    // A colour that never occurred is entered here with a count of 0, so a picture without black
    // fails the comparison.
    EXPECT_GT(counts[black], 1000) << "black pixels";
}

// The two rings of lettering between 44 and 70 pixels from the centre carry letters all round:
// ink in each of sixteen sectors of both rings.
TEST_F(TitleBmp, LetteringRingsCarryInkAllRound) {
    ASSERT_EQ(bmp.size(), 54390u);
    struct Ring {
        const char* name;
        double inner;
        double outer;
    };
    // The 3 pixels between the two rings belong to neither, so ink there cannot fill a sector.
    const Ring rings[] = {{"outer lettering", 57.5, 69.5}, {"inner lettering", 44.8, 54.5}};
    for (const Ring& ring : rings) {
        std::array<int, 16> dark{};
        for (std::uint32_t y = 0; y < kHeight; ++y) {
            for (std::uint32_t x = 0; x < kWidth; ++x) {
                const double dx = x + 0.5 - 112;
                const double dy = y + 0.5 - 119;
                const double r = std::hypot(dx, dy);
                if (r > ring.inner && r < ring.outer && colourAt(x, y)[0] < 100) {
                    // Turns the angle into a fraction of a circle that starts at the left and runs
                    // clockwise on the screen, as y grows downwards. Pixel 112,58, just above the
                    // centre, gives about 0.251 and so sector 4.
                    const double turn = (std::atan2(dy, dx) + M_PI) / (2 * M_PI);
                    // The remainder brings a full turn, 16, back to sector 0 and keeps the index
                    // inside the array.
                    ++dark[static_cast<std::size_t>(turn * 16) % 16];
                }
            }
        }
        for (std::size_t sector = 0; sector < dark.size(); ++sector) {
            EXPECT_GT(dark[sector], 10) << ring.name << ", sector " << sector;
        }
    }
}

} // namespace
} // namespace quarvel::art::test
