// SPDX-License-Identifier: GPL-3.0-or-later
// A second, informative floor for start-up: the minimal window with one line of text on it, so
// that the font set-up every window with text pays is part of the floor too.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("minimal"));
    window.resize(520, 416);
    QLabel label(QStringLiteral("Perge"), &window);
    label.move(20, 20);
    window.show();
    return app.exec();
}
