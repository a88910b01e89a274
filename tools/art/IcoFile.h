// SPDX-License-Identifier: GPL-3.0-or-later
// The one kind of icon file Qt does not write: a single opaque 16-colour (4-bit) entry.
#pragma once

#include <QByteArray>
#include <QImage>

namespace quarvel::art {

// The bytes of an ICO holding image as one opaque 4-bit icon. image must be 8-bit indexed with
// exactly 16 colours and 1 to 256 pixels on each side, else std::invalid_argument.
QByteArray encodeIco4(const QImage& image);

} // namespace quarvel::art
