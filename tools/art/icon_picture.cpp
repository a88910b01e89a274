/*
 * Draws three shapes on separate supersampled canvases and flattens them into one palette image.
 * Shape coordinates are fractions of the icon's side, so one drawing serves different sizes. For
 * each pixel the ink counts of the canvases are compared with half and quarter coverage, and the
 * order in which the canvases are visited decides which shape lies on top.
 */
#include "icon_picture.h"

#include "raster.h"

#include <cmath>
#include <numbers>

namespace quarvel::art {

namespace {

// With 4 samples along each axis this is 16 / 2 = 8, and the quarter threshold used in drawIcon is
// 4.
constexpr int kHalfCovered = kSubsamples * kSubsamples / 2;

void drawCrescent(Canvas& canvas, double s) {
    const Point outer{0.31 * s, 0.46 * s};
    const Point inner{0.42 * s, 0.39 * s};
    canvas.disc(outer, 0.25 * s);
    // Cuts the crescent by painting paper over the first disc, so it must come second. The other
    // shapes are unaffected because they have canvases of their own.
    canvas.disc(inner, 0.215 * s, false);
}

void drawPi(Canvas& canvas, double s) {
    const double w = 0.085 * s;
    canvas.polyline({{0.53 * s, 0.26 * s}, {0.58 * s, 0.21 * s}, {0.93 * s, 0.21 * s}}, w);
    canvas.polyline({{0.66 * s, 0.23 * s}, {0.655 * s, 0.44 * s}, {0.62 * s, 0.55 * s}}, w);
    canvas.polyline({{0.83 * s, 0.23 * s}, {0.83 * s, 0.54 * s}}, w);
}

void drawArc(Canvas& canvas, double s) {
    const Point centre{0.34 * s, 0.34 * s};
    const double radius = 0.6 * s;
    const double half = 0.045 * s;
    const double from = 0.08 * std::numbers::pi;
    const double to = 0.45 * std::numbers::pi;
    canvas.fill([&](double x, double y) {
        const double dx = x - centre.x;
        const double dy = y - centre.y;
        // Rows grow downwards, so these positive angles put the arc below and to the right of its
        // centre.
        const double angle = std::atan2(dy, dx);
        return std::abs(std::hypot(dx, dy) - radius) <= half && angle >= from && angle <= to;
    });
}

} // namespace

std::vector<Rgb> standardPalette16() {
    // The order must match the values of IconColour: index 4, kNavy, has to be {0, 0, 128}.
    return {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
            {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
            {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
            {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
}

IndexedImage drawIcon(int size) {
    const double s = size;
    Canvas arc(size, size), crescent(size, size), pi(size, size);
    drawArc(arc, s);
    drawCrescent(crescent, s);
    drawPi(pi, s);
    IndexedImage image{size, size, standardPalette16(), {}};
    struct Layer {
        const Canvas& canvas;
        std::uint8_t full;
        std::uint8_t edge; // the shade of pixels a quarter to half covered
    };
    // Later layers win wherever they cover at least half a pixel.
    const Layer layers[] = {
        {arc, kSilver, kGrey}, {crescent, kYellow, kOlive}, {pi, kMagenta, kNavy}};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            std::uint8_t colour = kNavy;
            for (const Layer& layer : layers) {
                const int covered = layer.canvas.inkCount(x, y);
                if (covered >= kHalfCovered) {
                    colour = layer.full;
                } else if (covered >= kHalfCovered / 2 && colour == kNavy) {
                    // An edge shade goes only on bare background: 5 crescent samples turn a navy
                    // pixel olive but leave a silver one silver. The pi's edge shade is the
                    // background itself, so its rim stays hard.
                    colour = layer.edge;
                }
            }
            image.pixels.push_back(colour);
        }
    }
    return image;
}

} // namespace quarvel::art
