// The small globe of land and water at the heart of the title picture.
#pragma once

#include "raster.h"

namespace quarvel::art {

// Whether the point at latitude and longitude (radians) is land.
bool isLand(double latitude, double longitude);

// Engraves a globe of the given radius: water in horizontal lines that thicken towards the
// shadow, land left bare with a coastline and cross lines in the shadow, and an outline.
void drawGlobe(Canvas& canvas, Point centre, double radius);

} // namespace quarvel::art
