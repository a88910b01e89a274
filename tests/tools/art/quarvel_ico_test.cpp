// SPDX-License-Identifier: GPL-3.0-or-later
// The committed program icon: a 32 by 32, 16-colour ICO, and where its colours lie.
#include "file_bytes.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace quarvel::art::test {
namespace {

// Reads the icon byte by byte and checks it from the outside in: directory, bitmap header,
// palette, transparency mask, then the picture. The picture tests work on palette indices, which
// indexAt takes from the packed rows and spreadOf gathers into a count and a mean position. The
// indices say nothing of real colours by themselves; the palette test ties them to red, green and
// blue. Each test first asserts the size its reads need, since a failed ASSERT leaves the test
// before those reads.
constexpr std::uint32_t kSide = 32;
constexpr std::uint32_t kDib = 22; // ICONDIR and one ICONDIRENTRY
// Two pixels share a byte, so a row is 16 bytes and the picture 512. Rows are padded to four bytes
// in this format, and 16 needs no padding.
constexpr std::uint32_t kXorBytes = kSide / 2 * kSide;
// One bit a pixel: 4 bytes a row, 128 bytes in all.
constexpr std::uint32_t kAndBytes = 4 * kSide;
// Places in the palette, which hold only as long as PaletteIsTheStandard16Colours passes: entry 4
// there is {0, 0, 128}.
constexpr std::uint32_t kNavy = 4, kSilver = 7, kYellow = 11, kMagenta = 13;

class QuarvelIco : public ::testing::Test {
protected:
    // Read anew for every test, since the framework builds a fresh fixture for each.
    std::string ico = readFile(dataFile("quarvel.ico"));

    // The palette index of the pixel at column x, row y counted from the top.
    std::uint32_t indexAt(std::uint32_t x, std::uint32_t y) const {
        // Skips the header (40 bytes) and the palette (16 entries of 4), then counts rows from the
        // bottom, as they are stored. Row 31 starts at 126, and row 0 at 126 + 31 * 16 = 622. y
        // must stay below kSide, or the unsigned subtraction wraps.
        const std::size_t row = kDib + 40 + 64 + (kSide - 1 - y) * (kSide / 2);
        const std::uint32_t byte = u8(ico, row + x / 2);
        // The left pixel of a pair sits in the high four bits: x = 4 and x = 5 both read byte 2 of
        // the row, 4 its upper half and 5 its lower.
        return x % 2 == 0 ? byte >> 4 : byte & 0x0F;
    }

    struct Spread {
        int count = 0;
        double meanX = 0;
        double meanY = 0;
    };

    Spread spreadOf(std::uint32_t colour) const {
        Spread s;
        for (std::uint32_t y = 0; y < kSide; ++y) {
            for (std::uint32_t x = 0; x < kSide; ++x) {
                if (indexAt(x, y) == colour) {
                    ++s.count;
                    s.meanX += x;
                    s.meanY += y;
                }
            }
        }
        // A colour that is absent keeps a mean of 0, 0 instead of dividing by zero. Such a mean
        // would pass an upper bound, so callers check the count too.
        if (s.count > 0) {
            s.meanX /= s.count;
            s.meanY /= s.count;
        }
        return s;
    }
};

TEST_F(QuarvelIco, DirectoryHoldsOneIcon) {
    ASSERT_GE(ico.size(), kDib);
    EXPECT_EQ(le16(ico, 0), 0u) << "reserved";
    EXPECT_EQ(le16(ico, 2), 1u) << "type 1 is an icon";
    EXPECT_EQ(le16(ico, 4), 1u) << "image count";
}

TEST_F(QuarvelIco, EntryIs32By32With16Colours) {
    ASSERT_GE(ico.size(), kDib);
    EXPECT_EQ(u8(ico, 6), kSide) << "width";
    EXPECT_EQ(u8(ico, 7), kSide) << "height";
    EXPECT_EQ(u8(ico, 8), 16u) << "bColorCount";
    EXPECT_EQ(u8(ico, 9), 0u) << "reserved";
    EXPECT_LE(le16(ico, 10), 1u) << "planes";
    EXPECT_EQ(le16(ico, 12), 4u) << "bit count";
}

TEST_F(QuarvelIco, EntrySizeAndOffsetCoverTheRestOfTheFile) {
    ASSERT_GE(ico.size(), kDib);
    EXPECT_EQ(le32(ico, 18), kDib) << "image offset";
    EXPECT_EQ(le32(ico, 14), ico.size() - kDib) << "bytes in resource";
    // 40 + 64 + 512 + 128 = 744, which with the 22 bytes before the bitmap makes a file of 766.
    EXPECT_EQ(le32(ico, 14), 40u + 16 * 4 + kXorBytes + kAndBytes);
}

TEST_F(QuarvelIco, BitmapHeaderIs4BitsWithDoubledHeight) {
    ASSERT_GE(ico.size(), kDib + 40);
    EXPECT_EQ(le32(ico, kDib), 40u) << "BITMAPINFOHEADER size";
    EXPECT_EQ(le32(ico, kDib + 4), kSide);
    EXPECT_EQ(le32(ico, kDib + 8), 2 * kSide) << "colour mask and transparency mask";
    EXPECT_EQ(le16(ico, kDib + 12), 1u) << "planes";
    EXPECT_EQ(le16(ico, kDib + 14), 4u) << "biBitCount";
    EXPECT_EQ(le32(ico, kDib + 16), 0u) << "BI_RGB";
    // Zero stands for the full palette of the bit depth, which is 16 at 4 bits, so both values
    // mean the same.
    const std::uint32_t colours = le32(ico, kDib + 32);
    EXPECT_TRUE(colours == 0 || colours == 16) << colours;
}

TEST_F(QuarvelIco, PaletteIsTheStandard16Colours) {
    ASSERT_GE(ico.size(), kDib + 40 + 64);
    const std::array<std::array<std::uint32_t, 3>, 16> standard = {{{0, 0, 0},
                                                                    {128, 0, 0},
                                                                    {0, 128, 0},
                                                                    {128, 128, 0},
                                                                    {0, 0, 128},
                                                                    {128, 0, 128},
                                                                    {0, 128, 128},
                                                                    {192, 192, 192},
                                                                    {128, 128, 128},
                                                                    {255, 0, 0},
                                                                    {0, 255, 0},
                                                                    {255, 255, 0},
                                                                    {0, 0, 255},
                                                                    {255, 0, 255},
                                                                    {0, 255, 255},
                                                                    {255, 255, 255}}};
    for (std::uint32_t i = 0; i < 16; ++i) {
        const std::size_t at = kDib + 40 + i * 4;
        // Palette entries are stored blue, green, red, reserved; the order is turned round here to
        // match the table.
        const std::array<std::uint32_t, 3> rgb = {u8(ico, at + 2), u8(ico, at + 1), u8(ico, at)};
        EXPECT_EQ(rgb, standard[i]) << "palette entry " << i;
        EXPECT_EQ(u8(ico, at + 3), 0u) << "palette entry " << i;
    }
}

TEST_F(QuarvelIco, TransparencyMaskLeavesEveryPixelOpaque) {
    ASSERT_EQ(ico.size(), kDib + 40 + 64 + kXorBytes + kAndBytes);
    // The mask is the last 128 bytes of the file. A set bit would let the background through, so
    // opaque means zero in every byte.
    for (std::size_t i = ico.size() - kAndBytes; i < ico.size(); ++i) {
        EXPECT_EQ(u8(ico, i), 0u) << "mask byte " << i;
    }
}

TEST_F(QuarvelIco, CornersAreDarkBlue) {
    ASSERT_EQ(ico.size(), kDib + 40 + 64 + kXorBytes + kAndBytes);
    EXPECT_EQ(indexAt(0, 0), kNavy);
    EXPECT_EQ(indexAt(31, 0), kNavy);
    EXPECT_EQ(indexAt(0, 31), kNavy);
    EXPECT_EQ(indexAt(31, 31), kNavy);
}

TEST_F(QuarvelIco, CrescentLeftPiRightArcLowerRight) {
    ASSERT_EQ(ico.size(), kDib + 40 + 64 + kXorBytes + kAndBytes);
    const Spread yellow = spreadOf(kYellow);
    const Spread magenta = spreadOf(kMagenta);
    const Spread silver = spreadOf(kSilver);
    // The middle of the picture is 15.5 on both axes and y grows downwards, so a mean x below 14
    // lies left and a mean y above 18 lies low. The counts keep a few stray pixels from passing
    // for a shape.
    EXPECT_GT(yellow.count, 40);
    EXPECT_LT(yellow.meanX, 14.0);
    EXPECT_GT(magenta.count, 40);
    EXPECT_GT(magenta.meanX, 18.0);
    EXPECT_LT(magenta.meanY, 16.0) << "the pi stands above the arc";
    EXPECT_GT(silver.count, 30);
    EXPECT_GT(silver.meanX, 18.0);
    EXPECT_GT(silver.meanY, 18.0);
}

} // namespace
} // namespace quarvel::art::test
