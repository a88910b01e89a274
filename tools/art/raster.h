// A supersampled two-tone canvas: every sample is ink or paper.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace quarvel::art {

struct Point {
    double x = 0;
    double y = 0;
};

using Polyline = std::vector<Point>;

// Samples per pixel along each axis.
inline constexpr int kSubsamples = 4;

class Canvas {
public:
    // A canvas of width by height pixels, every sample paper.
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Sets to ink (or paper) every sample whose centre, in pixel units, satisfies inside.
    void fill(const std::function<bool(double x, double y)>& inside, bool ink = true);
    // Like fill, but only tests samples within the pixel box [x0, x1) by [y0, y1).
    void fillBox(double x0, double y0, double x1, double y1,
                 const std::function<bool(double x, double y)>& inside, bool ink = true);
    // Paints a line of the given width with round ends from a to b.
    void line(Point a, Point b, double width, bool ink = true);
    // Paints each segment of a polyline as a line.
    void polyline(const Polyline& points, double width, bool ink = true);
    // Paints the inside of a closed polygon (even-odd rule).
    void polygon(const Polyline& points, bool ink = true);
    // Paints a disc.
    void disc(Point centre, double radius, bool ink = true);
    // Paints the ring between two radii around a centre.
    void ring(Point centre, double inner, double outer, bool ink = true);

    // Number of ink samples in pixel (x, y), 0 to kSubsamples squared.
    int inkCount(int x, int y) const;

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> samples_;
};

} // namespace quarvel::art
