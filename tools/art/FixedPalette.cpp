// SPDX-License-Identifier: GPL-3.0-or-later
#include "FixedPalette.h"

#include <limits>
#include <stdexcept>

namespace quarvel::art {

namespace {

// The numerator and divisor are both doubled so that half a step can be added in whole numbers,
// and that half takes the sign of the direction because integer division cuts towards zero. From 0
// to 255 at step 1 of 2 this gives (510 + 2) / 4 = 128; from 255 to 0 it gives 255 - 128 = 127.
int mixChannel(int from, int to, int step, int steps) {
    // Rounded to the nearest, halves away from the start.
    return from + ((to - from) * 2 * step + (to >= from ? steps : -steps)) / (2 * steps);
}

QRgb mix(QRgb from, QRgb to, int step, int steps) {
    // mixChannel divides by 2 * steps, so a ramp without steps must not reach it.
    if (steps == 0) {
        return from;
    }
    return qRgb(mixChannel(qRed(from), qRed(to), step, steps),
                mixChannel(qGreen(from), qGreen(to), step, steps),
                mixChannel(qBlue(from), qBlue(to), step, steps));
}

// The root is left out because it would not change which entry is nearest. The largest result, 3 *
// 255 * 255 = 195075, fits an int easily.
int distance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    return dr * dr + dg * dg + db * db;
}

} // namespace

QList<QRgb> rampPalette(const QList<Ramp>& ramps) {
    // At 128 ramps each still gets two entries, the fewest that can hold both of its ends.
    if (ramps.isEmpty() || ramps.size() > 128) {
        throw std::invalid_argument("a palette of 256 colours needs 1 to 128 ramps");
    }
    const int count = static_cast<int>(ramps.size());
    QList<QRgb> palette;
    for (int i = 0; i < count; ++i) {
        // Three ramps get 86, 85 and 85 entries, since 256 / 3 is 85 with 1 left over.
        const int entries = 256 / count + (i < 256 % count ? 1 : 0);
        for (int step = 0; step < entries; ++step) {
            palette.append(mix(ramps[i].from, ramps[i].to, step, entries - 1));
        }
    }
    return palette;
}

QList<QRgb> standardPalette16() {
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

QImage reduceToPalette(const QImage& image, const QList<QRgb>& palette) {
    if (palette.isEmpty() || palette.size() > 256) {
        throw std::invalid_argument("a palette holds 1 to 256 colours");
    }
    QImage reduced(image.size(), QImage::Format_Indexed8);
    reduced.setColorTable(palette);
    // Format_RGB32 stores each pixel as one 32-bit QRgb, which the cast of the scan line below
    // relies on.
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* out = reduced.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            int best = 0;
            int bestDistance = std::numeric_limits<int>::max();
            for (int i = 0; i < palette.size(); ++i) {
                const int d = distance(in[x], palette[i]);
                // The comparison must stay strict for the first of equal entries to win. Ramps
                // that share an end colour do put the same colour into the palette twice.
                if (d < bestDistance) {
                    best = i;
                    bestDistance = d;
                }
            }
            out[x] = static_cast<uchar>(best);
        }
    }
    return reduced;
}

} // namespace quarvel::art
