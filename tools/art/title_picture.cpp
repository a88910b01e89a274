/*
 * Draws rules, scale, rays, lettering, globe, figures and stars in ink on one canvas, laid out in
 * pixels around a common centre. Colour comes in only at the end, when resolve turns each pixel's
 * ink count into an index on one of two palette ramps, cream inside the diagram and white outside.
 * The radii of the parts depend on one another, so moving a rule can mean moving what stands
 * between it and its neighbours. The stars are placed last, clear of the figures' centres.
 */
#include "title_picture.h"

#include "figures.h"
#include "globe.h"
#include "raster.h"
#include "stroke_font.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string_view>

namespace quarvel::art {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr Point kCentre{112, 119};
// Lies midway through the outermost rule, 107.6 to 110.0, so the change from cream to white is
// hidden under black ink.
constexpr double kPaperEdge = 108.8; // pixels nearer the centre stand on cream
constexpr Rgb kInk{0, 0, 0};
constexpr Rgb kCream{244, 234, 204};
constexpr Rgb kWhite{255, 255, 255};
constexpr int kFull = kSubsamples * kSubsamples;

// As y grows downwards, -pi / 2 is the top of the circle and growing angles run clockwise.
Point polar(double radius, double angle) {
    return {kCentre.x + radius * std::cos(angle), kCentre.y + radius * std::sin(angle)};
}

void drawRules(Canvas& canvas) {
    canvas.ring(kCentre, 107.6, 110.0);
    canvas.ring(kCentre, 105.2, 106.1);
    canvas.ring(kCentre, 72.6, 73.5);
    canvas.ring(kCentre, 70.3, 71.8);
    canvas.ring(kCentre, 55.2, 56.5);
    // The inner edge of this rule, 43.0, and the outer edge of the next, 38.7, are the limits
    // drawScale fills between; change them together.
    canvas.ring(kCentre, 43.0, 44.0);
    canvas.ring(kCentre, 37.9, 38.7);
}

// Alternate black and cream cells between two rules, like the scale of an instrument.
void drawScale(Canvas& canvas) {
    constexpr int cells = 72;
    canvas.fillBox(kCentre.x - 44, kCentre.y - 44, kCentre.x + 44, kCentre.y + 44,
                   [](double x, double y) {
                       const double dx = x - kCentre.x;
                       const double dy = y - kCentre.y;
                       const double r = std::sqrt(dx * dx + dy * dy);
                       if (r < 38.7 || r > 43.0) {
                           return false;
                       }
                       // Maps the angle from -pi..pi to 0..1, starting at the left. An angle of
                       // exactly pi gives 1 and cell 72, which the remainder below folds back to
                       // cell 0.
                       const double turn = (std::atan2(dy, dx) + kPi) / (2 * kPi);
                       const int cell = static_cast<int>(turn * cells) % cells;
                       // Even cells are black. Those divisible by 6, twelve in all, fill the whole
                       // depth, while the others stop at 41.0: cell 0 is long, 2 and 4 are short.
                       return cell % 2 == 0 && r < (cell % 6 == 0 ? 43.0 : 41.0);
                   });
}

// Fine rays from the globe to the scale, as cut round an engraved sphere.
void drawRays(Canvas& canvas) {
    constexpr int rays = 90;
    for (int i = 0; i < rays; ++i) {
        const double angle = i * 2 * kPi / rays;
        // With their round ends the rays span 35.3 to 37.9, just up to the rule there and outside
        // the globe's radius of 34.4.
        canvas.line(polar(35.6, angle), polar(37.6, angle), 0.6);
    }
}

// Writes text clockwise along a circle, tops of the letters outwards, its spacing stretched
// so that the text goes round exactly once.
void drawTextRing(Canvas& canvas, std::string_view text, double baseline, double unit,
                  double startAngle, double strokeWidth) {
    // Shares what is left of the circumference evenly among the characters, so text must not be
    // empty. The outer text is 265.4 units wide, or 360.9 pixels at 1.36, on a circle of 370.7;
    // the spare 9.8 pixels give each of its 51 characters about 0.19. Text too long for the circle
    // gets a negative share and is squeezed.
    const double spare = 2 * kPi * baseline - textWidth(text) * unit;
    const double extra = spare / static_cast<double>(text.size());
    double along = 0;
    for (char c : text) {
        const Glyph& g = glyph(c);
        auto place = [&](Point p) {
            // Distance along the text becomes an angle measured at the baseline, and height
            // becomes radius, so letters widen slightly towards their tops.
            const double angle = startAngle + (along + p.x * unit) / baseline;
            return polar(baseline + p.y * unit, angle);
        };
        for (const Polyline& stroke : g.strokes) {
            Polyline mapped;
            mapped.push_back(place(stroke.front()));
            // A stroke of one point skips this loop and reaches polyline as a single point, which
            // is drawn as a dot.
            for (std::size_t i = 1; i < stroke.size(); ++i) {
                const Point a = stroke[i - 1];
                const Point b = stroke[i];
                // Cuts strokes into pieces of at most half a unit so that they bend with the
                // circle; a bar of 4 units gets 9 pieces. The added 1 keeps short strokes from
                // getting none.
                const int pieces = 1 + static_cast<int>(std::hypot(b.x - a.x, b.y - a.y) / 0.5);
                for (int k = 1; k <= pieces; ++k) {
                    const double t = static_cast<double>(k) / pieces;
                    mapped.push_back(place({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}));
                }
            }
            canvas.polyline(mapped, strokeWidth);
        }
        // Uses the same gap as textWidth, so the steps add up to exactly one circumference.
        along += (g.width + kGlyphGap) * unit + extra;
    }
}

// Sets the angle between figures and the number of places the stars avoid. drawFigures loops over
// what bandFigures returns, so the two counts have to agree for an even ring.
constexpr int kFigureCount = 8;
constexpr double kFigureRadius = 89.0;
constexpr double kFigureSize = 13.5;

double figureAngle(int i) {
    // Figure 0 stands at the top and the others follow clockwise in steps of 45 degrees, so figure
    // 2 is at the right.
    return -kPi / 2 + i * 2 * kPi / kFigureCount;
}

void drawFigures(Canvas& canvas) {
    const std::vector<Figure> figures = bandFigures();
    for (int i = 0; i < static_cast<int>(figures.size()); ++i) {
        const double angle = figureAngle(i);
        const Point radial{std::cos(angle), std::sin(angle)};
        // The radial direction turned by a quarter, so a figure's x runs clockwise and its y
        // outwards. At the top this is (1, 0), which leaves figure 0 upright.
        const Point tangent{-radial.y, radial.x};
        auto place = [&](Point p) {
            const double r = kFigureRadius + p.y * kFigureSize;
            const double t = p.x * kFigureSize;
            return Point{kCentre.x + r * radial.x + t * tangent.x,
                         kCentre.y + r * radial.y + t * tangent.y};
        };
        auto mapAll = [&](const Polyline& line) {
            Polyline mapped;
            for (Point p : line) {
                mapped.push_back(place(p));
            }
            return mapped;
        };
        for (const Polyline& solid : figures[i].solids) {
            canvas.polygon(mapAll(solid));
        }
        for (const Polyline& stroke : figures[i].strokes) {
            canvas.polyline(mapAll(stroke), 1.4);
        }
        // Cuts are painted in paper and must come last, or the solids and strokes would cover them
        // again.
        for (const Polyline& cut : figures[i].cuts) {
            canvas.polyline(mapAll(cut), 0.9, false);
        }
    }
}

// A fixed linear congruential sequence, so the stars fall in the same places on every run.
class Sequence {
public:
    double next() {
        // Unsigned arithmetic wraps modulo 2^32, which the sequence relies on.
        state_ = state_ * 1103515245u + 12345u;
        // Drops the low eight bits, the least random ones of such a sequence, and divides the next
        // 24 by 2^24, so the result is at least 0 and below 1.
        return static_cast<double>((state_ >> 8) & 0xFFFFFFu) / 16777216.0;
    }

private:
    std::uint32_t state_ = 20240607u;
};

void drawStar(Canvas& canvas, Point centre, double radius, double turn) {
    Polyline star;
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, alternately at the full radius and at 0.42 of it, make
        // five points.
        const double r = i % 2 == 0 ? radius : radius * 0.42;
        const double a = turn + i * kPi / 5;
        star.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    canvas.polygon(star);
}

void drawStars(Canvas& canvas) {
    Sequence random;
    std::vector<Point> placed;
    // The limit on tries ends the search even if 44 stars do not fit.
    for (int tries = 0; tries < 2000 && placed.size() < 44; ++tries) {
        // All four numbers are drawn before the place is judged, so a rejected try uses as many as
        // an accepted one. Adding or reordering draws moves the stars that follow.
        const double angle = random.next() * 2 * kPi;
        // Centres lie from 78.5 to 100.5; with a star radius below 3.2 they stay between the rules
        // at 73.5 and 105.2.
        const double radius = 78.5 + random.next() * 22.0;
        const double size = random.next();
        const double turn = random.next() * 2 * kPi;
        const Point p = polar(radius, angle);
        bool free = true;
        for (int i = 0; i < kFigureCount; ++i) {
            const Point f = polar(kFigureRadius, figureAngle(i));
            free = free && std::hypot(p.x - f.x, p.y - f.y) > 18.0;
        }
        for (Point q : placed) {
            free = free && std::hypot(p.x - q.x, p.y - q.y) > 7.5;
        }
        if (!free) {
            continue;
        }
        placed.push_back(p);
        // One number chooses both kind and size: below 0.3 a dot, otherwise a star with a radius
        // from 2.29 to just under 3.2.
        if (size < 0.3) {
            canvas.disc(p, 0.85);
        } else {
            drawStar(canvas, p, 1.9 + 1.3 * size, turn);
        }
    }
}

Rgb mix(Rgb ground, int ink) {
    auto channel = [ink](std::uint8_t g, std::uint8_t k) {
        // Adding half the divisor rounds to the nearest value: cream's red 244 with 5 of 16
        // samples inked is (2684 + 8) / 16 = 168.
        return static_cast<std::uint8_t>((g * (kFull - ink) + k * ink + kFull / 2) / kFull);
    };
    return {channel(ground.r, kInk.r), channel(ground.g, kInk.g), channel(ground.b, kInk.b)};
}

// Palette: 0 to 16 ink over cream, 17 to 33 ink over white, the rest unused black.
IndexedImage resolve(const Canvas& canvas) {
    IndexedImage image;
    image.width = canvas.width();
    image.height = canvas.height();
    image.palette.assign(256, Rgb{});
    // Includes kFull itself, as a pixel can have 0 to 16 inked samples; hence 17 shades per ramp.
    for (int ink = 0; ink <= kFull; ++ink) {
        image.palette[ink] = mix(kCream, ink);
        image.palette[kFull + 1 + ink] = mix(kWhite, ink);
    }
    image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const double r = std::hypot(x + 0.5 - kCentre.x, y + 0.5 - kCentre.y);
            // A pixel with 8 inked samples gets index 8 on cream and 25 on white.
            const int base = r < kPaperEdge ? 0 : kFull + 1;
            image.pixels.push_back(static_cast<std::uint8_t>(base + canvas.inkCount(x, y)));
        }
    }
    return image;
}

} // namespace

IndexedImage drawTitlePicture() {
    Canvas canvas(kTitleWidth, kTitleHeight);
    drawRules(canvas);
    drawScale(canvas);
    drawRays(canvas);
    // The closing blank keeps the last star apart from the first letter where the ring meets
    // itself.
    drawTextRing(canvas, "SPHAERA MVNDI * ORBIS TERRARVM * CAELVM ET ASTRA * ", 59.0, 1.36,
                 -kPi / 2 - 0.8, 1.05);
    drawTextRing(canvas, "ELEMENTA * TERRA * AQVA * AER * IGNIS * ", 46.3, 1.12, -kPi / 2 - 0.55,
                 0.95);
    drawGlobe(canvas, kCentre, 34.4);
    drawFigures(canvas);
    drawStars(canvas);
    return resolve(canvas);
}

} // namespace quarvel::art
