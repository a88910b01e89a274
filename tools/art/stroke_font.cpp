/*
 * Holds the letters as lists of strokes in glyph units and looks them up by character. The table
 * is built at the first lookup and shared from then on. textWidth measures through the same
 * lookup, so a character without a glyph already throws while text is being measured. Scaling and
 * placing the strokes is left to the caller.
 */
#include "stroke_font.h"

#include <map>
#include <stdexcept>
#include <string>

namespace quarvel::art {

namespace {

// The first point is repeated at the end because a polyline does not close itself.
const Polyline kRoundO = {{1, 0}, {0, 1}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 1}, {3, 0}, {1, 0}};
// Runs from the upper right round to the lower right; G relies on ending there to append its bar.
const Polyline kRoundC = {{4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}, {3, 0}, {4, 1}};
// Starts at the foot of the stem, so R needs only a leg added.
const Polyline kBowlP = {{0, 0}, {0, 6}, {3, 6}, {4, 5}, {4, 3.8}, {3, 2.8}, {0, 2.8}};

// Each entry gives the width and then the strokes. The width sets the spacing only; strokes are
// not clipped to it.
std::map<char, Glyph> buildFont() {
    std::map<char, Glyph> font;
    font['A'] = {4, {{{0, 0}, {2, 6}, {4, 0}}, {{0.7, 2}, {3.3, 2}}}};
    font['B'] = {4,
                 {{{0, 0}, {0, 6}, {2.8, 6}, {3.6, 5.3}, {3.6, 3.7}, {2.8, 3}, {0, 3}},
                  {{2.8, 3}, {4, 2.2}, {4, 0.8}, {3.2, 0}, {0, 0}}}};
    font['C'] = {4, {kRoundC}};
    font['D'] = {4, {{{0, 0}, {0, 6}, {2.5, 6}, {4, 4.5}, {4, 1.5}, {2.5, 0}, {0, 0}}}};
    font['E'] = {3.6, {{{3.6, 6}, {0, 6}, {0, 0}, {3.6, 0}}, {{0, 3}, {2.8, 3}}}};
    font['F'] = {3.6, {{{3.6, 6}, {0, 6}, {0, 0}}, {{0, 3}, {2.8, 3}}}};
    // The copied curve ends at (4, 1), so these points carry it up to (4, 2.5) and then inwards to
    // (2.4, 2.5).
    Polyline g = kRoundC;
    g.push_back({4, 2.5});
    g.push_back({2.4, 2.5});
    font['G'] = {4, {g}};
    font['H'] = {4, {{{0, 0}, {0, 6}}, {{4, 0}, {4, 6}}, {{0, 3}, {4, 3}}}};
    font['I'] = {2, {{{1, 0}, {1, 6}}, {{0, 6}, {2, 6}}, {{0, 0}, {2, 0}}}};
    font['J'] = {4, {{{4, 6}, {4, 1}, {3, 0}, {1, 0}, {0, 1}}}};
    font['K'] = {4, {{{0, 0}, {0, 6}}, {{4, 6}, {0, 2.5}}, {{1.3, 3.6}, {4, 0}}}};
    font['L'] = {3.6, {{{0, 6}, {0, 0}, {3.6, 0}}}};
    font['M'] = {4.6, {{{0, 0}, {0, 6}, {2.3, 2}, {4.6, 6}, {4.6, 0}}}};
    font['N'] = {4, {{{0, 0}, {0, 6}, {4, 0}, {4, 6}}}};
    font['O'] = {4, {kRoundO}};
    font['P'] = {4, {kBowlP}};
    // The tail runs past the width and below the baseline, while the width stays 4 so that Q is
    // spaced like O.
    font['Q'] = {4, {kRoundO, {{2.5, 1.5}, {4.3, -0.5}}}};
    font['R'] = {4, {kBowlP, {{2, 2.8}, {4, 0}}}};
    font['S'] = {4,
                 {{{4, 5},
                   {3, 6},
                   {1, 6},
                   {0, 5},
                   {0, 4},
                   {1, 3},
                   {3, 3},
                   {4, 2},
                   {4, 1},
                   {3, 0},
                   {1, 0},
                   {0, 1}}}};
    font['T'] = {4, {{{0, 6}, {4, 6}}, {{2, 6}, {2, 0}}}};
    font['U'] = {4, {{{0, 6}, {0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 6}}}};
    font['V'] = {4, {{{0, 6}, {2, 0}, {4, 6}}}};
    font['W'] = {5, {{{0, 6}, {1.2, 0}, {2.5, 4}, {3.8, 0}, {5, 6}}}};
    font['X'] = {4, {{{0, 0}, {4, 6}}, {{0, 6}, {4, 0}}}};
    font['Y'] = {4, {{{0, 6}, {2, 3}, {4, 6}}, {{2, 3}, {2, 0}}}};
    font['Z'] = {4, {{{0, 6}, {4, 6}, {0, 0}, {4, 0}}}};
    // No strokes: a blank only moves the text on.
    font[' '] = {2.4, {}};
    // Three strokes that cross at (2, 3), the middle of the six-unit height.
    font['*'] = {4, {{{2, 1.3}, {2, 4.7}}, {{0.5, 2.15}, {3.5, 3.85}}, {{0.5, 3.85}, {3.5, 2.15}}}};
    // A stroke of one point, which Canvas::polyline paints as a dot.
    font['.'] = {1, {{{0.5, 3}}}};
    return font;
}

} // namespace

const Glyph& glyph(char c) {
    // The map never changes after it is built, so returned references stay valid while the program
    // runs normally.
    static const std::map<char, Glyph> font = buildFont();
    const auto found = font.find(c);
    if (found == font.end()) {
        throw std::invalid_argument("stroke font has no glyph for '" + std::string(1, c) + "'");
    }
    return found->second;
}

double textWidth(std::string_view text) {
    double width = 0;
    for (char c : text) {
        // The gap also follows the last glyph, so "AB" measures 4 + 1.6 + 4 + 1.6 = 11.2. Text set
        // round a circle needs that gap between its end and its beginning.
        width += glyph(c).width + kGlyphGap;
    }
    return width;
}

} // namespace quarvel::art
