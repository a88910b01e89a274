// The built-in stroke font: every letter of the picture's lettering exists and fits its box.
#include "stroke_font.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace quarvel::art {
namespace {

// Holds the font to its contract: capitals have strokes inside their box, a blank only takes up
// room, and a character without a glyph is refused by an exception. The widths tested last build
// on the same glyphs.
TEST(StrokeFont, EveryCapitalFitsItsBox) {
    for (char c = 'A'; c <= 'Z'; ++c) {
        const Glyph& g = glyph(c);
        EXPECT_FALSE(g.strokes.empty()) << c;
        for (const Polyline& stroke : g.strokes) {
            for (Point p : stroke) {
                // Half a unit of overshoot is allowed on the right and at y = 0, but none on the
                // left or at y = 6.
                EXPECT_TRUE(p.x >= 0 && p.x <= g.width + 0.5) << c << " x " << p.x;
                EXPECT_TRUE(p.y >= -0.5 && p.y <= 6) << c << " y " << p.y;
            }
        }
    }
}

TEST(StrokeFont, BlankHasWidthButNoStrokes) {
    EXPECT_GT(glyph(' ').width, 0);
    EXPECT_TRUE(glyph(' ').strokes.empty());
}

TEST(StrokeFont, RefusesLowerCaseNamingTheCharacter) {
    try {
        glyph('a');
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "stroke font has no glyph for 'a'");
    }
}

TEST(TextWidth, AddsAGapAfterEveryGlyph) {
    EXPECT_EQ(textWidth(""), 0);
    EXPECT_DOUBLE_EQ(textWidth("I"), glyph('I').width + kGlyphGap);
    // The last glyph has its gap too: two letters make two gaps, not one.
    EXPECT_DOUBLE_EQ(textWidth("AI"), glyph('A').width + glyph('I').width + 2 * kGlyphGap);
}

} // namespace
} // namespace quarvel::art
