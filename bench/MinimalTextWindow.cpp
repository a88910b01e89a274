// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up floor: the least a Qt Widgets program with text does to show a frameless window of
// the title window's size, with one label and one button on it, so that the font set-up and the
// style's drawing of a control, which every window with text and buttons pays, are part of it.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("minimal"));
    window.resize(520, 416);
    QLabel label(QStringLiteral("Quarvel Dravonis"), &window);
    label.move(20, 20);
    QPushButton button(QStringLiteral("&Perge"), &window);
    button.move(400, 352);
    window.show();
    return app.exec();
}
