// SPDX-License-Identifier: GPL-3.0-or-later
// Reduction of a picture to a palette chosen beforehand, the form the title picture and the
// 16-colour icon are stored in.
#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

namespace quarvel::art {

// A ramp of colours between two ends, both included.
struct Ramp {
    QRgb from;
    QRgb to;
};

// 256 colours: the ramps one after another, the entries shared out among them as evenly as
// possible (the first ramps take one more where 256 does not divide). Throws
// std::invalid_argument for no ramp or more than 128.
QList<QRgb> rampPalette(const QList<Ramp>& ramps);

// The standard 16 colours: black, maroon, green, olive, navy, purple, teal, silver, grey, red,
// lime, yellow, blue, magenta, cyan, white.
QList<QRgb> standardPalette16();

// image as an 8-bit indexed picture over palette: every pixel takes the entry nearest to its
// colour (the least sum of squared differences of red, green and blue; the lowest index among
// equals). Alpha is ignored: flatten a picture onto its ground first. Throws
// std::invalid_argument for an empty palette or one of more than 256 entries.
QImage reduceToPalette(const QImage& image, const QList<QRgb>& palette);

} // namespace quarvel::art
