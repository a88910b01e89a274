// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of a lookup through the window: the least a Qt Widgets program does to show a text,
// take Return (or a double-click) on it and set a given text into a box below, which the reader's
// own lookup does besides reading its files. The box's text is the file named on the command
// line, as code page 1252 taken by the bytes; the window is of the reading window's size, its
// text box and box where the reader has them.
//
//   quarvel_minimal_lookup_window TEXT-FILE

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QWidget>

namespace {

class DoubleClick : public QObject {
public:
    DoubleClick(QPlainTextEdit& box, QString text) : box_(box), text_(std::move(text)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool enter = event->type() == QEvent::KeyPress &&
                           static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return;
        if (enter || event->type() == QEvent::MouseButtonDblClick)
            box_.setPlainText(text_);
        return QObject::eventFilter(watched, event);
    }

private:
    QPlainTextEdit& box_;
    QString text_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    const QString entries = QString::fromLatin1(file.readAll());
    QWidget window;
    window.setWindowTitle(QStringLiteral("minimal lookup"));
    window.resize(520, 416);
    QPlainTextEdit text(QStringLiteral("annos est."), &window);
    text.setReadOnly(true);
    text.setGeometry(24, 8, 473, 280);
    QPlainTextEdit box(&window);
    box.setReadOnly(true);
    box.setGeometry(24, 296, 473, 41);
    DoubleClick filter(box, entries);
    text.viewport()->installEventFilter(&filter);
    text.installEventFilter(&filter);
    text.setFocus();
    window.show();
    return app.exec();
}
