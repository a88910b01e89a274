// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the pictures from SVG sources: the files made, their sizes, and the sources refused.
#include "Pictures.h"

#include <QImage>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace quarvel::art::test {
namespace {

// An SVG picture of width by height, all of one colour.
QByteArray rectangle(int width, int height, const char* colour) {
    // arg() replaces every occurrence of the lowest-numbered marker, so one width and one height
    // serve both the svg and the rect element.
    return QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%2'>"
                          "<rect width='%1' height='%2' fill='%3'/></svg>")
        .arg(width)
        .arg(height)
        .arg(QLatin1String(colour))
        .toUtf8();
}

QByteArray square(int side, const char* colour) {
    return rectangle(side, side, colour);
}

// The colour is (244, 234, 204) in decimal, the cream that the title picture is later checked for.
QByteArray titleOfSize(int width, int height) {
    return rectangle(width, height, "#F4EACC");
}

TEST(RenderSvg, DrawsAtTheSizeAskedForOnATransparentGround) {
    const QByteArray half = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                            "<rect width='5' height='10' fill='#FF0000'/></svg>";
    // The target has another shape than the 10 by 10 source, so the drawing is stretched: the red
    // half covers x from 0 to 19, and the points at x = 5 and x = 35 lie well inside each half.
    const QImage image = renderSvg(half, QStringLiteral("half.svg"), QSize(40, 20));
    ASSERT_EQ(image.size(), QSize(40, 20));
    EXPECT_EQ(image.pixel(5, 10), qRgb(255, 0, 0)) << "the left half, stretched";
    EXPECT_EQ(qAlpha(image.pixel(35, 10)), 0) << "the right half is left transparent";
}

TEST(RenderSvg, RefusesWhatIsNoSvgNamingTheFile) {
    try {
        // This is well-formed XML with a root element that is not svg, so reading it as XML is not
        // enough to pass.
        renderSvg("<html/>", QStringLiteral("broken.svg"), QSize(4, 4));
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "broken.svg: not an SVG picture that Qt can draw");
    }
}

TEST(PngIconName, Names32PlainAndTheOthersBySide) {
    EXPECT_EQ(pngIconName(32), QStringLiteral("quarvel.png"));
    EXPECT_EQ(pngIconName(16), QStringLiteral("quarvel-16.png"));
    EXPECT_EQ(pngIconName(256), QStringLiteral("quarvel-256.png"));
}

TEST(DrawPictures, MakesEveryFileAtItsSize) {
    const QByteArray icon = square(64, "#000080");
    const QList<PictureFile> files = drawPictures(titleOfSize(224, 238), icon);
    QStringList names;
    for (const PictureFile& file : files) {
        names.append(file.name);
    }
    // The order counts as well as the names: the checks below take the bitmap from the front of
    // the list and the SVG from its back.
    EXPECT_EQ(names, (QStringList{"title.bmp", "quarvel.ico", "quarvel-16.png", "quarvel-24.png",
                                  "quarvel.png", "quarvel-48.png", "quarvel-64.png",
                                  "quarvel-128.png", "quarvel-256.png", "quarvel.svg"}));
    for (const PictureFile& file : files) {
        if (file.name.endsWith(QStringLiteral(".png"))) {
            const QImage png = QImage::fromData(file.bytes, "PNG");
            // The side is read from the name: "quarvel-48.png" is cut after the dash to "48.png",
            // then before the dot to "48". The plain name carries no number, so its side is given.
            const int side =
                file.name == QStringLiteral("quarvel.png")
                    ? 32
                    : file.name.section(QLatin1Char('-'), 1).section('.', 0, 0).toInt();
            EXPECT_EQ(png.size(), QSize(side, side)) << file.name.toStdString();
            // The icon source is all #000080, which is (0, 0, 128), and the centre is far from any
            // edge that smoothing could touch.
            EXPECT_EQ(png.pixel(side / 2, side / 2), qRgb(0, 0, 128)) << file.name.toStdString();
        }
    }
    const QImage bmp = QImage::fromData(files[0].bytes, "BMP");
    EXPECT_EQ(bmp.size(), QSize(224, 238));
    EXPECT_EQ(bmp.format(), QImage::Format_Indexed8);
    // For an indexed picture pixel() returns the colour from the table, so this match shows that
    // the cream came through the palette reduction exactly.
    EXPECT_EQ(bmp.pixel(100, 100), qRgb(244, 234, 204)) << "the cream is in the palette";
    EXPECT_EQ(files.back().bytes, icon) << "the scalable icon is the source itself";
}

TEST(DrawPictures, RefusesSourcesOfTheWrongShapeNamingThem) {
    struct Row {
        const char* name;
        QByteArray title;
        QByteArray icon;
        const char* message;
    };
    // Each row spoils one source and keeps the other valid, so the message must name the spoilt
    // one. The 32 by 31 icon has no shapes but is still a proper SVG, which gets it as far as the
    // check for a square.
    const Row rows[] = {
        {"title too wide", titleOfSize(225, 238), square(32, "navy"),
         "title.svg: the picture is 225 by 238 pixels, not 224 by 238"},
        {"title no SVG", "<svg", square(32, "navy"),
         "title.svg: not an SVG picture that Qt can draw"},
        {"icon not square", titleOfSize(224, 238),
         "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='31'/>",
         "quarvel.svg: the icon is 32 by 31, not square"},
        {"icon no SVG", titleOfSize(224, 238), "PNG",
         "quarvel.svg: not an SVG picture that Qt can draw"},
    };
    for (const Row& row : rows) {
        try {
            drawPictures(row.title, row.icon);
            // ADD_FAILURE records the failure and goes on, where FAIL would leave the test and
            // skip the remaining rows.
            ADD_FAILURE() << row.name << ": no exception";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), row.message) << row.name;
        }
    }
}

} // namespace
} // namespace quarvel::art::test
