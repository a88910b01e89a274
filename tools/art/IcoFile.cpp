// SPDX-License-Identifier: GPL-3.0-or-later
#include "IcoFile.h"

#include <QtEndian>

#include <cstdint>
#include <stdexcept>

namespace quarvel::art {

namespace {

void put16(QByteArray& out, std::uint16_t value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray& out, std::uint32_t value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// Bytes of a row of width pixels at bitsPerPixel, padded to whole 32-bit words.
std::uint32_t rowBytes(int width, int bitsPerPixel) {
    return (static_cast<std::uint32_t>(width) * bitsPerPixel + 31) / 32 * 4;
}

} // namespace

QByteArray encodeIco4(const QImage& image) {
    if (image.format() != QImage::Format_Indexed8 || image.colorCount() != 16) {
        throw std::invalid_argument("a 4-bit icon needs an indexed picture of exactly 16 colours");
    }
    const int width = image.width();
    const int height = image.height();
    if (width < 1 || width > 256 || height < 1 || height > 256) {
        throw std::invalid_argument("an icon is 1 to 256 pixels wide and high");
    }
    const std::uint32_t colourRow = rowBytes(width, 4);
    const std::uint32_t maskRow = rowBytes(width, 1);
    const std::uint32_t pixelBytes = (colourRow + maskRow) * static_cast<std::uint32_t>(height);
    QByteArray out;
    // The directory: reserved, type 1 (an icon), one entry.
    put16(out, 0);
    put16(out, 1);
    put16(out, 1);
    out.append(static_cast<char>(width & 0xFF)); // 256 is written as 0
    out.append(static_cast<char>(height & 0xFF));
    out.append(static_cast<char>(16));
    out.append('\0');
    put16(out, 1); // planes
    put16(out, 4); // bits per pixel
    put32(out, 40 + 16 * 4 + pixelBytes);
    put32(out, 6 + 16);
    // The bitmap header; its height counts the colour rows and the transparency mask together.
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(width));
    put32(out, static_cast<std::uint32_t>(2 * height));
    put16(out, 1);
    put16(out, 4);
    put32(out, 0); // uncompressed
    put32(out, pixelBytes);
    put32(out, 0);
    put32(out, 0);
    put32(out, 16);
    put32(out, 0);
    for (QRgb colour : image.colorTable()) {
        const char entry[4] = {static_cast<char>(qBlue(colour)), static_cast<char>(qGreen(colour)),
                               static_cast<char>(qRed(colour)), 0};
        out.append(entry, 4);
    }
    for (int y = height - 1; y >= 0; --y) { // rows from the bottom up
        QByteArray row(static_cast<qsizetype>(colourRow), '\0');
        const uchar* pixels = image.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            const int shift = x % 2 == 0 ? 4 : 0; // the left pixel in the high half
            row[x / 2] = static_cast<char>(row[x / 2] | ((pixels[x] & 0x0F) << shift));
        }
        out += row;
    }
    out.append(static_cast<qsizetype>(maskRow * static_cast<std::uint32_t>(height)), '\0');
    return out;
}

} // namespace quarvel::art
