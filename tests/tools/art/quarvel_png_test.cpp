// SPDX-License-Identifier: GPL-3.0-or-later
// The committed desktop icons: a PNG of every side the package installs, each the icon itself.
#include "Pictures.h"
#include "file_bytes.h"

#include <QImage>

#include <gtest/gtest.h>

namespace quarvel::art::test {
namespace {

TEST(QuarvelPng, EverySideIsASquarePngOfTheIconOnDarkBlue) {
    for (int side : kIconSides) {
        const std::string name = pngIconName(side).toStdString();
        SCOPED_TRACE(name);
        const std::string bytes = readFile(dataFile(name));
        ASSERT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
        const QImage png = QImage::fromData(QByteArray::fromStdString(bytes), "PNG");
        ASSERT_EQ(png.size(), QSize(side, side));
        EXPECT_EQ(png.pixel(0, 0), qRgb(0, 0, 128)) << "top left corner";
        EXPECT_EQ(png.pixel(side - 1, side - 1), qRgb(0, 0, 128)) << "bottom right corner";
        // The crescent's middle, left of the centre, is yellow at every size.
        const QRgb crescent = png.pixel(side * 14 / 100, side * 46 / 100);
        EXPECT_GT(qRed(crescent), 200);
        EXPECT_GT(qGreen(crescent), 200);
        EXPECT_LT(qBlue(crescent), 60);
    }
}

} // namespace
} // namespace quarvel::art::test
