// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace quarvel {

class Folder;
class InterfaceLanguage;
class KeyStrip;

// The about window: the preface beside a narrow white margin. A key that types a character on
// the margin hides the window; its title follows the interface language; closing it from its title
// bar discards it.
class Preface : public QWidget {
    Q_OBJECT

public:
    // Creates the window and its controls, hidden.
    Preface();

    // The window's load: the title in the language in force, then the preface read once.
    void load(const InterfaceLanguage& language, Folder& folder);
    // The title in the language in force, after a switch of the interface language.
    void setLanguage(const InterfaceLanguage& language);

    KeyStrip* margin() const { return margin_; }
    QPlainTextEdit* prefTextBox() const { return prefTextBox_; }

private:
    void createControls();
    void placeWindow();
    void connectControls();

    KeyStrip* margin_ = nullptr;
    QPlainTextEdit* prefTextBox_ = nullptr;
};

} // namespace quarvel
