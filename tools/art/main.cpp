// SPDX-License-Identifier: GPL-3.0-or-later
// quarvel-art: draws the title picture and the program icon from their SVG sources.
#include "Pictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

// The same pixels on every machine with the same Debian packages: no display, only the fonts of
// fonts-liberation and fonts-dejavu-core with fixed rendering settings (fonts.conf beside this
// file), and none of the processor-specific drawing routines Qt would otherwise pick at run time.
void setUpDrawing() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("FONTCONFIG_FILE", QUARVEL_ART_FONTS_CONF);
    qputenv("QT_NO_CPU_FEATURE",
            "sse3 ssse3 sse4.1 sse4.2 avx avx2 avx512f avx512bw avx512cd avx512dq avx512vl "
            "avx512ifma avx512vbmi avx512vbmi2 fma f16c");
}

QByteArray readSource(const QDir& folder, const QString& name) {
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error(file.fileName().toStdString() + ": " +
                                 file.errorString().toStdString());
    }
    return file.readAll();
}

void writeFile(const QDir& folder, const quarvel::art::PictureFile& picture) {
    QFile file(folder.filePath(picture.name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(picture.bytes) != picture.bytes.size() || !file.flush()) {
        throw std::runtime_error("cannot write " + file.fileName().toStdString() + ": " +
                                 file.errorString().toStdString());
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: quarvel-art SOURCE_FOLDER OUTPUT_FOLDER\n"
                   "draws title.svg and quarvel.svg of SOURCE_FOLDER into title.bmp, quarvel.ico,\n"
                   "the PNG icons and the scalable icon quarvel.svg in OUTPUT_FOLDER\n",
                   stderr);
        return 2;
    }
    setUpDrawing();
    QGuiApplication application(argc, argv);
    try {
        const QDir sources(QString::fromLocal8Bit(argv[1]));
        const QDir output(QString::fromLocal8Bit(argv[2]));
        const QList<quarvel::art::PictureFile> pictures =
            quarvel::art::drawPictures(readSource(sources, QStringLiteral("title.svg")),
                                       readSource(sources, QStringLiteral("quarvel.svg")));
        for (const quarvel::art::PictureFile& picture : pictures) {
            writeFile(output, picture);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quarvel-art: %s\n", error.what());
        return 1;
    }
    return 0;
}
