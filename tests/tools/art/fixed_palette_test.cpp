// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed palettes and the reduction of a picture to one of them.
#include "FixedPalette.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quarvel::art::test {
namespace {

// Checks the building of ramp palettes, the standard 16 colours and the mapping of a picture onto
// a palette. The ramp tests look at where each ramp starts and ends and at how the steps between
// are rounded. The reduction tests draw small pictures pixel by pixel, some through rowOf, and
// read the palette indices back from the indexed result. Palettes or ramp lists of an impossible
// size must throw std::invalid_argument.
TEST(RampPalette, SharesOut256EntriesAndEndsEachRampOnItsColours) {
    struct Row {
        const char* name;
        QList<Ramp> ramps;
        QList<int> starts; // the index where each ramp begins
    };
    const QRgb black = qRgb(0, 0, 0), cream = qRgb(244, 234, 204), white = qRgb(255, 255, 255);
    // Entries left over by the division go to the front: 256 / 3 is 85 with 1 over, so the ramps
    // get 86, 85 and 85 entries and start at 0, 86 and 171.
    const Row rows[] = {
        {"one ramp", {{black, white}}, {0}},
        {"two ramps", {{black, cream}, {black, white}}, {0, 128}},
        {"three ramps, the first one longer",
         {{black, cream}, {black, white}, {cream, white}},
         {0, 86, 171}},
    };
    for (const Row& row : rows) {
        const QList<QRgb> palette = rampPalette(row.ramps);
        ASSERT_EQ(palette.size(), 256) << row.name;
        for (qsizetype i = 0; i < row.ramps.size(); ++i) {
            // A ramp ends just before the next one starts, and the last one ends at 255.
            const int end = i + 1 < row.starts.size() ? row.starts[i + 1] - 1 : 255;
            EXPECT_EQ(palette[row.starts[i]], row.ramps[i].from) << row.name << ", ramp " << i;
            EXPECT_EQ(palette[end], row.ramps[i].to) << row.name << ", ramp " << i;
        }
    }
}

TEST(RampPalette, StepsEvenlyAndRoundsToTheNearest) {
    // 256 entries make 255 steps, so a channel that runs from 0 to 255 changes by exactly 1 per
    // entry and no rounding is involved.
    const QList<QRgb> palette = rampPalette({{qRgb(0, 255, 10), qRgb(255, 0, 10)}});
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(palette[i], qRgb(i, 255 - i, 10)) << "entry " << i;
    }
    // Two ramps get 128 entries each, which is 127 steps. As that is odd, no entry of the first
    // ramp falls exactly on a half.
    const QList<QRgb> halves =
        rampPalette({{qRgb(0, 0, 0), qRgb(1, 1, 1)}, {qRgb(0, 0, 0), qRgb(3, 3, 3)}});
    EXPECT_EQ(halves[63], qRgb(0, 0, 0)) << "63 of 127 steps to 1 is below a half";
    EXPECT_EQ(halves[64], qRgb(1, 1, 1)) << "64 of 127 steps to 1 is above a half";
    EXPECT_EQ(halves[128 + 127], qRgb(3, 3, 3));
}

TEST(RampPalette, RefusesNoRampOrMoreThan128) {
    // A ramp needs two entries to show both its colours, and 256 / 2 = 128 is therefore the limit;
    // 129 ramps would leave some with a single entry.
    EXPECT_THROW(rampPalette({}), std::invalid_argument);
    EXPECT_THROW(rampPalette(QList<Ramp>(129, {qRgb(0, 0, 0), qRgb(1, 1, 1)})),
                 std::invalid_argument);
    EXPECT_EQ(rampPalette(QList<Ramp>(128, {qRgb(0, 0, 0), qRgb(1, 1, 1)})).size(), 256);
}

TEST(StandardPalette16, HoldsTheSixteenColoursInTheirOrder) {
    const QList<QRgb> palette = standardPalette16();
    ASSERT_EQ(palette.size(), 16);
    EXPECT_EQ(palette[0], qRgb(0, 0, 0));
    EXPECT_EQ(palette[4], qRgb(0, 0, 128)) << "navy";
    EXPECT_EQ(palette[7], qRgb(192, 192, 192)) << "silver";
    EXPECT_EQ(palette[11], qRgb(255, 255, 0)) << "yellow";
    EXPECT_EQ(palette[13], qRgb(255, 0, 255)) << "magenta";
    EXPECT_EQ(palette[15], qRgb(255, 255, 255));
}

// A picture of one row with the given colours.
QImage rowOf(const QList<QRgb>& colours) {
    // ARGB32 keeps the alpha of the colours, which the row about ignored alpha depends on.
    QImage image(static_cast<int>(colours.size()), 1, QImage::Format_ARGB32);
    for (int x = 0; x < image.width(); ++x) {
        image.setPixel(x, 0, colours[x]);
    }
    return image;
}

TEST(ReduceToPalette, TakesTheNearestEntryAndTheFirstAmongEquals) {
    // Entries 1 and 3 are the same grey, so a search that lets a later equal match win would
    // return 3.
    const QList<QRgb> palette = {qRgb(0, 0, 0), qRgb(100, 100, 100), qRgb(200, 0, 0),
                                 qRgb(100, 100, 100)};
    struct Row {
        const char* name;
        QRgb colour;
        int index;
    };
    // In sums of squared channel differences, (50, 50, 50) is 7500 from both black and grey, a
    // true tie. (150, 30, 30) is 4300 from the red, 12300 from the grey and 24300 from the black.
    const Row rows[] = {
        {"an entry itself", qRgb(200, 0, 0), 2},
        {"nearer the grey", qRgb(60, 60, 60), 1},
        {"nearer the black", qRgb(40, 40, 40), 0},
        {"halfway between black and grey: the black comes first", qRgb(50, 50, 50), 0},
        {"the grey twice: the first of them", qRgb(100, 100, 100), 1},
        {"red outweighs green and blue", qRgb(150, 30, 30), 2},
        {"alpha is ignored", qRgba(200, 0, 0, 0), 2},
    };
    QList<QRgb> colours;
    for (const Row& row : rows) {
        colours.append(row.colour);
    }
    const QImage reduced = reduceToPalette(rowOf(colours), palette);
    // pixelIndex below has a meaning only for an indexed picture, so a wrong format stops the test
    // here.
    ASSERT_EQ(reduced.format(), QImage::Format_Indexed8);
    EXPECT_EQ(reduced.colorTable(), palette);
    for (int x = 0; x < static_cast<int>(std::size(rows)); ++x) {
        EXPECT_EQ(reduced.pixelIndex(x, 0), rows[x].index) << rows[x].name;
    }
}

TEST(ReduceToPalette, KeepsTheSizeAndEveryRow) {
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(qRgb(255, 255, 255));
    // The one black pixel sits in the last column of the last row, so swapped axes or a skipped
    // row would show.
    image.setPixel(2, 1, qRgb(0, 0, 0));
    const QImage reduced = reduceToPalette(image, {qRgb(0, 0, 0), qRgb(255, 255, 255)});
    ASSERT_EQ(reduced.size(), QSize(3, 2));
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(reduced.pixelIndex(x, y), x == 2 && y == 1 ? 0 : 1) << x << "," << y;
        }
    }
}

TEST(ReduceToPalette, RefusesAnEmptyOrOversizedPalette) {
    const QImage image = rowOf({qRgb(1, 2, 3)});
    EXPECT_THROW(reduceToPalette(image, {}), std::invalid_argument);
    EXPECT_THROW(reduceToPalette(image, QList<QRgb>(257, qRgb(0, 0, 0))), std::invalid_argument);
    EXPECT_EQ(reduceToPalette(image, QList<QRgb>(256, qRgb(0, 0, 0))).colorCount(), 256);
}

} // namespace
} // namespace quarvel::art::test
