// SPDX-License-Identifier: GPL-3.0-or-later
// The title picture and the program icon, drawn from their SVG sources into the files the
// program and the package ship.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

namespace quarvel::art {

inline constexpr QSize kTitleSize{224, 238};
// The sides of the PNG icons the package installs into the desktop's icon theme.
inline constexpr int kIconSides[] = {16, 24, 32, 48, 64, 128, 256};

struct PictureFile {
    QString name;
    QByteArray bytes;
};

// source (an SVG picture; name says which file, for messages) drawn at size on a transparent
// ground, antialiased. Throws std::runtime_error naming the file if Qt cannot read it as SVG.
QImage renderSvg(const QByteArray& source, const QString& name, QSize size);

// The name of the PNG icon of the given side: quarvel.png at 32, else quarvel-SIDE.png.
QString pngIconName(int side);

// Every file drawn from the two sources: title.bmp (224 by 238, 8 bits a pixel over a fixed
// palette of 256 colours, uncompressed), quarvel.ico (32 by 32, 16 colours), a PNG icon of every
// side in kIconSides, and quarvel.svg, the icon source itself as the scalable icon. Throws
// std::runtime_error naming the source if it is no SVG, if the title picture is not 224 by 238
// or if the icon is not square.
QList<PictureFile> drawPictures(const QByteArray& titleSvg, const QByteArray& iconSvg);

} // namespace quarvel::art
