// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

#include <cstdint>

class QLineEdit;

namespace quarvel {

// A small window with one field: Enter looks up the word typed in it, as a word of the text is
// looked up, and leaves the field open with its text selected for the next word; Escape hides it.
class LookupField : public QWidget {
    Q_OBJECT

public:
    LookupField();

    void setLanguage(std::int16_t language);
    // Shows the field below the top of the reading window, its text selected, with the keyboard.
    void open(QWidget& reading);
    QLineEdit* field() const { return field_; }

signals:
    void keyDown(int keyCode, int modifiers);
    void wordEntered(const QString& text);

private slots:
    void enter();
    void closeByKey();

private:
    QLineEdit* field_ = nullptr;
    QPointer<QWidget> reading_;
};

} // namespace quarvel
