#include "TextBoxes.h"

#include "Cp1252.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace quarvel {

namespace {
constexpr int CarriageReturn = 13;
}

int CharacterCode(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return CarriageReturn;
    // X11 gives Delete the text of character 127, yet Delete is an editing key like the arrows.
    if (event.key() == Qt::Key_Delete || event.text().isEmpty())
        return 0;
    return static_cast<unsigned char>(EncodeCp1252(event.text().left(1)).front());
}

void CaptureTextBox::mouseReleaseEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    if (releaseEndsDoubleClick_) {
        releaseEndsDoubleClick_ = false;
        return;
    }
    emit clicked();
}

void CaptureTextBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // The base class selects the word under the pointer first.
    QPlainTextEdit::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    releaseEndsDoubleClick_ = true;
    emit doubleClicked();
}

void CaptureTextBox::keyPressEvent(QKeyEvent* event) {
    int code = CharacterCode(*event);
    if (code != 0) {
        emit characterTyped(code);
        if (code == 0) {
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

KeyStrip::KeyStrip(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void KeyStrip::keyPressEvent(QKeyEvent* event) {
    int code = CharacterCode(*event);
    if (code == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    emit characterTyped(code);
}

} // namespace quarvel
