// The stylised figures of the title picture's outer band.
#pragma once

#include "raster.h"

#include <vector>

namespace quarvel::art {

// A figure in a box from -1 to 1 on both axes, y pointing up (outwards on the band).
struct Figure {
    std::vector<Polyline> strokes; // drawn as lines
    std::vector<Polyline> solids;  // filled with ink
    std::vector<Polyline> cuts;    // lines cut back to paper, drawn last
};

// Points on a circle arc from angle a0 to a1 (radians, counter-clockwise, y up), n segments.
Polyline arc(Point centre, double radius, double a0, double a1, int n);

// The eight figures, in the order they stand around the band: sun, ship, fish, figure
// with raised arms, crescent moon, tree, balance, bird.
std::vector<Figure> bandFigures();

} // namespace quarvel::art
