/*
 * Describes eight small drawings as lists of points, with no drawing done here. Each function
 * fills a Figure with strokes, solids and cuts in a box from -1 to 1 with y pointing up, and
 * bandFigures collects the results in a fixed order. Curves come from arc, which turns a piece of
 * a circle into a polyline, so the drawing side only has to handle points and straight segments.
 */
#include "figures.h"

#include <cmath>
#include <numbers>

namespace quarvel::art {

namespace {

constexpr double kPi = std::numbers::pi;

Figure sun() {
    Figure f;
    f.strokes.push_back(arc({0, 0}, 0.42, 0, 2 * kPi, 24));
    // Sixteen rays stand pi / 8 apart, long ones reaching 0.95 alternating with short ones
    // reaching 0.75. All start at 0.56, which leaves a gap around the disc of radius 0.42.
    for (int i = 0; i < 16; ++i) {
        const double a = i * kPi / 8;
        const double outer = i % 2 == 0 ? 0.95 : 0.75;
        f.strokes.push_back(
            {{0.56 * std::cos(a), 0.56 * std::sin(a)}, {outer * std::cos(a), outer * std::sin(a)}});
    }
    // This stroke and the next have a single point and thus no segment, so code that draws strokes
    // must cope with that.
    f.strokes.push_back({{-0.15, 0.1}});
    f.strokes.push_back({{0.15, 0.1}});
    // The angles pass through 1.5 pi, the lowest point of a circle when y points up, so the mouth
    // curves into a smile.
    f.strokes.push_back(arc({0, 0.05}, 0.2, 1.15 * kPi, 1.85 * kPi, 6));
    return f;
}

Figure ship() {
    Figure f;
    f.solids.push_back({{-0.95, -0.3}, {0.95, -0.3}, {0.6, -0.72}, {-0.6, -0.72}});
    f.strokes.push_back({{0, -0.3}, {0, 0.95}});
    f.strokes.push_back({{0.08, 0.82}, {0.7, -0.12}, {0.08, -0.12}});
    f.strokes.push_back({{-0.08, 0.6}, {-0.55, -0.12}, {-0.08, -0.12}});
    f.solids.push_back({{0, 0.95}, {0.35, 0.85}, {0, 0.75}});
    f.strokes.push_back(
        {{-0.95, -0.92}, {-0.6, -0.8}, {-0.25, -0.92}, {0.1, -0.8}, {0.45, -0.92}, {0.8, -0.8}});
    return f;
}

Figure fish() {
    Figure f;
    // The two arcs mirror each other across the horizontal axis. The upper one is centred below it
    // and crests at -0.55 + 0.85 = 0.3, the lower one dips to -0.3, and they meet near x = 0.8 to
    // form the snout.
    Polyline body = arc({0.15, -0.55}, 0.85, 0.22 * kPi, 0.82 * kPi, 10);
    Polyline belly = arc({0.15, 0.55}, 0.85, 1.18 * kPi, 1.78 * kPi, 10);
    f.strokes.push_back(body);
    f.strokes.push_back(belly);
    f.strokes.push_back({{-0.55, 0.05}, {-0.95, 0.42}, {-0.95, -0.42}, {-0.55, -0.05}});
    f.solids.push_back(arc({0.5, 0.08}, 0.08, 0, 2 * kPi, 8));
    f.strokes.push_back(arc({0.28, 0}, 0.25, 0.6 * kPi, 1.4 * kPi, 5));
    f.strokes.push_back(arc({-0.05, 0}, 0.2, 0.6 * kPi, 1.4 * kPi, 4));
    return f;
}

Figure person() {
    Figure f;
    f.solids.push_back(arc({0, 0.7}, 0.17, 0, 2 * kPi, 10));
    f.strokes.push_back({{0, 0.5}, {0, -0.2}});
    f.strokes.push_back({{-0.62, 0.85}, {-0.35, 0.42}, {0, 0.32}, {0.35, 0.42}, {0.62, 0.85}});
    f.strokes.push_back({{-0.4, -0.95}, {0, -0.2}, {0.4, -0.95}});
    return f;
}

Figure moon() {
    Figure f;
    Polyline outline = arc({0, 0}, 0.8, 0.3 * kPi, 1.7 * kPi, 18);
    // The inner edge runs from the larger angle to the smaller, clockwise, so it starts near where
    // the outline ended and leads back to its beginning. Joined in this order the points go once
    // round the crescent; with the angles swapped the edges would cross.
    Polyline inner = arc({0.4, 0.1}, 0.62, 1.58 * kPi, 0.48 * kPi, 14);
    outline.insert(outline.end(), inner.begin(), inner.end());
    f.solids.push_back(outline);
    return f;
}

Figure tree() {
    Figure f;
    f.solids.push_back({{-0.1, -0.9}, {0.1, -0.9}, {0.06, 0.1}, {-0.06, 0.1}});
    f.strokes.push_back({{-0.45, -0.95}, {0.45, -0.95}});
    f.strokes.push_back(arc({0, 0.35}, 0.55, 0, 2 * kPi, 20));
    f.strokes.push_back({{0, -0.1}, {0, 0.65}});
    f.strokes.push_back({{0, 0.2}, {-0.3, 0.5}});
    f.strokes.push_back({{0, 0.35}, {0.3, 0.62}});
    f.strokes.push_back({{0, 0.05}, {0.32, 0.25}});
    return f;
}

Figure balance() {
    Figure f;
    f.strokes.push_back({{0, -0.9}, {0, 0.72}});
    f.strokes.push_back({{-0.4, -0.92}, {0.4, -0.92}});
    f.strokes.push_back({{-0.8, 0.6}, {0.8, 0.6}});
    f.solids.push_back(arc({0, 0.8}, 0.1, 0, 2 * kPi, 8));
    // Both pans come from one description, centred at x = -0.65 and x = 0.65 under the beam. The
    // angles from pi to 2 pi give the lower half of a circle, so each pan hangs below its cords.
    for (double side : {-1.0, 1.0}) {
        const double x = 0.65 * side;
        f.strokes.push_back({{x - 0.28, -0.05}, {x, 0.6}, {x + 0.28, -0.05}});
        f.strokes.push_back(arc({x, -0.05}, 0.3, kPi, 2 * kPi, 6));
    }
    return f;
}

// Stretches a unit circle by rx and ry and then moves it, so the points are evenly spaced in angle
// before stretching, not along the ellipse.
Polyline ellipse(Point centre, double rx, double ry, int n) {
    Polyline points = arc({0, 0}, 1, 0, 2 * kPi, n);
    for (Point& p : points) {
        p = {centre.x + rx * p.x, centre.y + ry * p.y};
    }
    return points;
}

Figure bird() {
    Figure f;
    f.solids.push_back(ellipse({0, 0.05}, 0.5, 0.3, 16));
    f.solids.push_back(arc({0.5, 0.38}, 0.19, 0, 2 * kPi, 10));
    f.solids.push_back({{0.64, 0.46}, {0.9, 0.36}, {0.64, 0.3}});
    f.solids.push_back({{-0.35, 0.12}, {-0.95, 0.42}, {-0.95, 0.05}, {-0.35, -0.05}});
    f.strokes.push_back({{0, -0.2}, {-0.1, -0.78}, {-0.25, -0.85}});
    f.strokes.push_back({{0.18, -0.2}, {0.22, -0.78}, {0.08, -0.85}});
    // The wing line and the eye lie inside filled shapes, where ink would not show, so they are
    // cuts instead of strokes.
    f.cuts.push_back({{-0.3, 0.12}, {0.05, 0.05}, {0.3, 0.15}});
    f.cuts.push_back({{0.55, 0.42}});
    return f;
}

} // namespace

// Gives n + 1 points with both ends included, so a full turn repeats its first point and closes
// the curve. From 0 to pi with n = 2 the angles are 0, pi / 2 and pi. n must be at least 1 because
// it is a divisor, and an a1 below a0 runs clockwise.
Polyline arc(Point centre, double radius, double a0, double a1, int n) {
    Polyline points;
    for (int i = 0; i <= n; ++i) {
        const double a = a0 + (a1 - a0) * i / n;
        points.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return points;
}

std::vector<Figure> bandFigures() {
    return {sun(), ship(), fish(), person(), moon(), tree(), balance(), bird()};
}

} // namespace quarvel::art
