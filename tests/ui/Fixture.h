// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>

class QAbstractButton;
class QAction;
class QPlainTextEdit;
class QTimer;
class QWidget;

namespace quarvel::test {

// Twips in logical pixels, 15 to the pixel, rounded.
int Px(int twips);

// The fixture's paragraphs as the boxes show them.
QString LatinShown(int paragraph);
QString NotesShown(int paragraph);
// The lexicon entries of the fixture, as LexBox shows one of them.
extern const char* const GalliaEntry;
extern const char* const OmnisEntry;
extern const char* const PrefaceLines[3];

// A temporary folder holding the four data files of a 21-paragraph reading, made the current
// folder for as long as it lives.
class DataFolder {
public:
    DataFolder();
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    // Replaces (or, with remove, deletes) one of the files.
    void Write(const std::string& name, const std::string& bytes);
    void Remove(const std::string& name);
    // The paragraph file with only the first paragraphs.
    static std::string Paragraphs(int count);

private:
    QTemporaryDir dir_;
    QString previous_;
};

// Input as it arrives from the system: through the window, not straight to the control.
void Click(QWidget* control);
void DoubleClick(QWidget* window, QPoint windowPos);
// A point inside the character at the index of the box's text, in window coordinates.
QPoint CharacterPoint(QPlainTextEdit* box, int index);
void ClickMenuItem(QWidget* window, QAction* item);
void Key(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A key press and release that carry the text given, as the system may give it to the key.
void KeyWithText(QWidget* window, Qt::Key key, const QString& text);
// Presses the access key of a push button and checks that it clicked the button at once, within
// the key's own event.
void PressAccessKey(QWidget* window, QAbstractButton* button, Qt::Key letter);
// Makes the window the active one, as a click on it would; access keys need that.
void Activate(QWidget* window);
// A key-down that the system sends again while the key is held.
void RepeatedKeyDown(QWidget* window, Qt::Key key);

// Answers the next modal dialog from a timer, while the code that opened it waits for it. The
// answer runs once; Answered() tells whether a dialog came.
class ModalAnswer {
public:
    explicit ModalAnswer(std::function<void(QWidget*)> answer);
    ~ModalAnswer();
    bool Answered() const { return *answered_; }

private:
    std::shared_ptr<bool> answered_;
    QTimer* timer_;
};

// Answers a message box with its OK button and hands back its text; for ModalAnswer.
QString AnswerMessageBox(QWidget* dialog);

// A widget by its object name among the top-level windows and their children.
QWidget* Find(const char* name);

} // namespace quarvel::test
