// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"

#include "FixedPalette.h"
#include "IcoFile.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>

#include <stdexcept>

namespace quarvel::art {

namespace {

// The colours of the title picture: black lines on a cream disc, white outside it. The palette
// holds the shades between each two of them, which is every colour an antialiased edge of the
// picture can take.
constexpr QRgb kInk = 0xFF000000;
constexpr QRgb kCream = 0xFFF4EACC;
constexpr QRgb kWhite = 0xFFFFFFFF;

std::runtime_error sourceError(const QString& name, const QString& what) {
    return std::runtime_error((name + QStringLiteral(": ") + what).toStdString());
}

// A QSvgRenderer reports unreadable input only through isValid, so this has to run before its size
// is read or anything is drawn.
void requireSvg(const QSvgRenderer& renderer, const QString& name) {
    if (!renderer.isValid()) {
        throw sourceError(name, QStringLiteral("not an SVG picture that Qt can draw"));
    }
}

// Drawing happens in premultiplied form, which suits QPainter's blending, and the result is
// converted to plain ARGB32 for the callers. The fill is needed because a new QImage holds
// undefined pixels, and the painter is ended before the finished image is converted.
QImage rendered(QSvgRenderer& renderer, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    // The picture is mapped onto the whole target rectangle, so a size of other proportions than
    // the source would stretch it.
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The painter's default mode lays the image over the ground by its alpha: a clear pixel leaves the
// ground colour, and a half-clear one blends with it.
QImage flattened(const QImage& image, QRgb ground) {
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(ground);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image)) {
        throw std::runtime_error("cannot encode a picture as " + std::string(format) + ": " +
                                 writer.errorString().toStdString());
    }
    return bytes;
}

} // namespace

QImage renderSvg(const QByteArray& source, const QString& name, QSize size) {
    QSvgRenderer renderer(source);
    requireSvg(renderer, name);
    return rendered(renderer, size);
}

QString pngIconName(int side) {
    return side == 32 ? QStringLiteral("quarvel.png") : QStringLiteral("quarvel-%1.png").arg(side);
}

QList<PictureFile> drawPictures(const QByteArray& titleSvg, const QByteArray& iconSvg) {
    const QString titleName = QStringLiteral("title.svg");
    const QString iconName = QStringLiteral("quarvel.svg");
    QSvgRenderer titleRenderer(titleSvg);
    requireSvg(titleRenderer, titleName);
    const QSize titleSize = titleRenderer.defaultSize();
    // The SVG's own size must equal the output size, so the title is drawn at a scale of one and
    // its lines keep their intended widths.
    if (titleSize != kTitleSize) {
        throw sourceError(titleName,
                          QStringLiteral("the picture is %1 by %2 pixels, not 224 by 238")
                              .arg(titleSize.width())
                              .arg(titleSize.height()));
    }
    QSvgRenderer iconRenderer(iconSvg);
    requireSvg(iconRenderer, iconName);
    const QSize iconSize = iconRenderer.defaultSize();
    // The test for an empty size is needed besides the comparison, because 0 by 0 would pass as
    // square.
    if (iconSize.width() != iconSize.height() || iconSize.isEmpty()) {
        throw sourceError(iconName, QStringLiteral("the icon is %1 by %2, not square")
                                        .arg(iconSize.width())
                                        .arg(iconSize.height()));
    }

    QList<PictureFile> files;
    // Both sources have been checked by now, so a bad icon stops the work before any picture is
    // drawn. Flattening comes before the reduction because reduceToPalette takes no account of
    // alpha.
    const QImage title = flattened(rendered(titleRenderer, kTitleSize), kWhite);
    // The ramps fill entries 0 to 85, 86 to 170 and 171 to 255. Each of the three colours ends two
    // ramps and so occurs twice; cream, for instance, is entry 85 and entry 171, and pixels use
    // the lower one.
    const QList<QRgb> titlePalette =
        rampPalette({{kInk, kCream}, {kInk, kWhite}, {kCream, kWhite}});
    files.append(
        {QStringLiteral("title.bmp"), encoded(reduceToPalette(title, titlePalette), "bmp")});

    const QImage icon32 = flattened(rendered(iconRenderer, QSize(32, 32)), kWhite);
    // encodeIco4 accepts only an indexed image with exactly 16 colours, which reducing to this
    // palette yields.
    files.append(
        {QStringLiteral("quarvel.ico"), encodeIco4(reduceToPalette(icon32, standardPalette16()))});
    // Each side is drawn afresh from the vector source instead of being scaled from another size.
    // These images are not flattened, so the PNG icons keep their transparent ground.
    for (int side : kIconSides) {
        files.append({pngIconName(side), encoded(rendered(iconRenderer, {side, side}), "png")});
    }
    files.append({iconName, iconSvg});
    return files;
}

} // namespace quarvel::art
