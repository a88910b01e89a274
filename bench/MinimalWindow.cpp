// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up floor: the least a Qt Widgets program does to show a frameless window of the
// title window's size.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("minimal"));
    window.resize(520, 416);
    window.show();
    return app.exec();
}
