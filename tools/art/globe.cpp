/*
 * Draws a shaded globe by deciding for each sampled point whether it is ink. drawGlobe hands the
 * canvas a test that asks surfaceAt what lies at a point; surfaceAt projects the point onto a
 * turned and tilted sphere, gets land or water from isLand and works out the light. The test then
 * chooses between coastline, water lines, shadow lines and bare paper. The map is a formula, so
 * equal inputs give the same globe.
 */
#include "globe.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace quarvel::art {

namespace {

constexpr double kTilt = 0.42;       // the north pole leans towards the viewer
constexpr double kTurn = 0.9;        // longitude at the middle of the disc
constexpr double kLineSpacing = 1.7; // pixels between the lines of the water

struct Surface {
    bool land = false;
    double light = 0; // 0 in full shadow, 1 facing the light
};

// The surface seen at (x, y), or nothing off the disc.
std::optional<Surface> surfaceAt(double x, double y, Point centre, double radius) {
    const double nx = (x - centre.x) / radius;
    // The sign is flipped because y grows downwards on the canvas but north is up on the sphere.
    const double ny = -(y - centre.y) / radius;
    const double d2 = nx * nx + ny * ny;
    if (d2 >= 1) {
        return std::nullopt;
    }
    const double nz = std::sqrt(1 - d2);
    // Turns the point about the horizontal axis by the tilt. The middle of the disc, with nx and
    // ny at 0 and nz at 1, comes out at latitude 0.42 and longitude 0.9.
    const double up = ny * std::cos(kTilt) + nz * std::sin(kTilt);
    const double depth = -ny * std::sin(kTilt) + nz * std::cos(kTilt);
    // Rounding can push the value slightly past 1, where asin would return NaN.
    const double latitude = std::asin(std::clamp(up, -1.0, 1.0));
    const double longitude = std::atan2(nx, depth) + kTurn;
    // The light comes from the upper left in front of the globe. Its direction is very nearly of
    // length 1, so the product is close to the cosine of the angle to it, and points facing away
    // clamp to 0.
    const double light = std::clamp(-0.5 * nx + 0.55 * ny + 0.67 * nz, 0.0, 1.0);
    return Surface{isLand(latitude, longitude), light};
}

} // namespace

bool isLand(double latitude, double longitude) {
    struct Mass {
        double latitude, longitude, size;
    };
    // Four continents and an island, each a soft cap whose edge is made ragged below.
    constexpr Mass masses[] = {{0.75, 0.25, 0.55},
                               {0.12, 1.55, 0.42},
                               {-0.45, 0.55, 0.38},
                               {0.55, 1.75, 0.2},
                               {-0.1, -0.1, 0.16}};
    // The waves shift the field by at most 0.22 and so fray the coasts. Longitude is multiplied by
    // whole numbers only, which makes the field repeat after a full turn without a seam.
    double field = 0.1 * std::sin(7 * latitude + 3 * longitude) +
                   0.07 * std::sin(11 * longitude - 5 * latitude + 0.6) +
                   0.05 * std::cos(17 * latitude + 13 * longitude);
    for (const Mass& m : masses) {
        const double cosine =
            std::sin(latitude) * std::sin(m.latitude) +
            std::cos(latitude) * std::cos(m.latitude) * std::cos(longitude - m.longitude);
        const double angle = std::acos(std::clamp(cosine, -1.0, 1.0)) / m.size;
        // A mass adds 1 at its centre and about 0.37 at its stated size. Without the waves, a lone
        // mass would end at about 0.83 of that size, where the sum falls to 0.5.
        field += std::exp(-angle * angle);
    }
    return field > 0.5;
}

void drawGlobe(Canvas& canvas, Point centre, double radius) {
    constexpr double nudge = 0.45;
    canvas.fillBox(
        centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius,
        [&](double x, double y) {
            const auto here = surfaceAt(x, y, centre, radius);
            if (!here) {
                return false;
            }
            // A change between land and water within 0.45 pixels marks the point as coast, from
            // either side of the border. Neighbours off the disc are skipped, so the rim does not
            // count as coast.
            for (Point d : {Point{nudge, 0}, Point{-nudge, 0}, Point{0, nudge}, Point{0, -nudge}}) {
                const auto near = surfaceAt(x + d.x, y + d.y, centre, radius);
                if (near && near->land != here->land) {
                    return true; // the coastline
                }
            }
            const double shade = 1 - here->light;
            if (!here->land) {
                const double width = 0.3 + 0.95 * shade;
                // The added 100 spacings, 170 pixels, keep the dividend positive above the centre,
                // since fmod takes the sign of its dividend. Line widths run from 0.3 to 1.25 of
                // the 1.7 spacing, so paper shows between the lines even in full shadow.
                return std::fmod(y - centre.y + 100 * kLineSpacing, kLineSpacing) < width;
            }
            if (shade > 0.55) {
                return std::fmod(x + y, 2.8) < 0.9;
            }
            return false;
        });
    canvas.ring(centre, radius - 1.1, radius + 0.2);
}

} // namespace quarvel::art
