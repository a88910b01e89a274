/*
 * Paints shapes by testing the centres of samples. Each shape is reduced to a bounding box and an
 * inside test for fillBox, the one place that changes samples, and inkCount later sums them per
 * pixel. A sample keeps only its latest state, so the order of calls matters: painting with paper
 * cuts into what was drawn before.
 */
#include "raster.h"

#include <algorithm>
#include <cmath>

namespace quarvel::art {

namespace {

constexpr double kStep = 1.0 / kSubsamples;

// Projects p onto the line through a and b and clamps the position t to the segment, which is what
// gives lines their round ends. For a (0, 0), b (2, 0) and p (5, 4), t is 2.5, clamped to 1, and
// the result is 9 + 16 = 25.
double segmentDistanceSquared(Point p, Point a, Point b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = 0;
    // When a and b coincide, t stays 0 and the distance is measured to a, without dividing by
    // zero.
    if (length2 > 0) {
        t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
    }
    const double ex = p.x - (a.x + t * dx);
    const double ey = p.y - (a.y + t * dy);
    return ex * ex + ey * ey;
}

} // namespace

Canvas::Canvas(int width, int height)
    : width_(width), height_(height),
      samples_(static_cast<std::size_t>(width) * height * kSubsamples * kSubsamples, 0) {}

void Canvas::fill(const std::function<bool(double, double)>& inside, bool ink) {
    fillBox(0, 0, width_, height_, inside, ink);
}

void Canvas::fillBox(double x0, double y0, double x1, double y1,
                     const std::function<bool(double, double)>& inside, bool ink) {
    const int columns = width_ * kSubsamples;
    const int rows = height_ * kSubsamples;
    // Widens the box to whole samples and clips it to the canvas. An x range of 1.3 to 2.1 gives
    // 5.2 and 8.4, so samples 5 to 8 are tested; inside still decides the exact edge.
    const int sx0 = std::max(0, static_cast<int>(std::floor(x0 * kSubsamples)));
    const int sy0 = std::max(0, static_cast<int>(std::floor(y0 * kSubsamples)));
    const int sx1 = std::min(columns, static_cast<int>(std::ceil(x1 * kSubsamples)));
    const int sy1 = std::min(rows, static_cast<int>(std::ceil(y1 * kSubsamples)));
    for (int sy = sy0; sy < sy1; ++sy) {
        const double y = (sy + 0.5) * kStep;
        for (int sx = sx0; sx < sx1; ++sx) {
            const double x = (sx + 0.5) * kStep;
            // Samples that fail the test keep their state, so successive shapes add up.
            if (inside(x, y)) {
                samples_[static_cast<std::size_t>(sy) * columns + sx] = ink ? 1 : 0;
            }
        }
    }
}

void Canvas::line(Point a, Point b, double width, bool ink) {
    const double r = width / 2;
    const double r2 = r * r;
    // The box grows by half the width on each side, or the thickness and the round ends would be
    // clipped.
    fillBox(
        std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r,
        std::max(a.y, b.y) + r,
        [&](double x, double y) {
            return segmentDistanceSquared({x, y}, a, b) <= r2;
        },
        ink);
}

void Canvas::polyline(const Polyline& points, double width, bool ink) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        line(points[i - 1], points[i], width, ink);
    }
    // A single point makes no segment, so it is drawn as a line of zero length, a round dot.
    if (points.size() == 1) {
        line(points[0], points[0], width, ink);
    }
}

void Canvas::polygon(const Polyline& points, bool ink) {
    // Fewer points enclose no area, and an empty list would break the reads of points[0] and
    // size() - 1 below.
    if (points.size() < 3) {
        return;
    }
    double x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const Point& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    auto inside = [&](double x, double y) {
        bool odd = false;
        // j trails i and starts at the last point, so the closing edge is tested without repeating
        // the first point.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Point& a = points[i];
            const Point& b = points[j];
            // Comparing with > on both ends counts a shared corner once and skips level edges, so
            // b.y - a.y is never zero in the division.
            if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y)) {
                odd = !odd;
            }
        }
        return odd;
    };
    fillBox(x0, y0, x1, y1, inside, ink);
}

void Canvas::disc(Point centre, double radius, bool ink) {
    ring(centre, -1, radius, ink);
}

void Canvas::ring(Point centre, double inner, double outer, bool ink) {
    // A negative inner radius means no hole. It must not be squared: -1 would become 1 and punch
    // out a hole of radius 1.
    const double inner2 = inner < 0 ? -1 : inner * inner;
    const double outer2 = outer * outer;
    fillBox(
        centre.x - outer, centre.y - outer, centre.x + outer, centre.y + outer,
        [&](double x, double y) {
            const double d2 = (x - centre.x) * (x - centre.x) + (y - centre.y) * (y - centre.y);
            return d2 >= inner2 && d2 <= outer2;
        },
        ink);
}

int Canvas::inkCount(int x, int y) const {
    const int columns = width_ * kSubsamples;
    int count = 0;
    for (int dy = 0; dy < kSubsamples; ++dy) {
        // Pixel (2, 1) owns sample rows 4 to 7 and columns 8 to 11. The pixel must lie on the
        // canvas.
        const std::size_t row = static_cast<std::size_t>(y * kSubsamples + dy) * columns;
        for (int dx = 0; dx < kSubsamples; ++dx) {
            count += samples_[row + x * kSubsamples + dx];
        }
    }
    return count;
}

} // namespace quarvel::art
