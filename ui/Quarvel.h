// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Captions.h"
#include "LexBox.h"
#include "ReadingDisplay.h"

#include <QMainWindow>

#include <array>

class QAction;
class QPlainTextEdit;
class QPushButton;

namespace quarvel {

class CaptureTextBox;
class EditableTextBox;
class ReadingSplitter;
class ReadingZoom;
class Session;

// The main window: the paragraph on show as Latin text or notes, the definitions of the word
// last looked up, the step buttons and the menu bar. It forwards every action to the session's
// reading and shows what the reading tells it.
class Quarvel : public QMainWindow {
    Q_OBJECT

public:
    // Creates the window and its controls, hidden.
    explicit Quarvel(Session& session);

    // The window's load: the reading starts, then this window gives way to the title window.
    void load();

    EditableTextBox* box(Box which) const;
    LexBox* lexBox() const;
    // The splitter between the text and LexBox.
    ReadingSplitter* splitter() const { return splitter_; }
    QPushButton* noteButton() const { return noteButton_; }
    // The menu item of a menu caption; null for the other captions.
    QAction* menuItem(Caption which) const;

    // The reading font of the text, notes and definition boxes.
    ReadingZoom& zoom() const { return *zoom_; }
    // The key that opens the paradigm of the first entry of LexBox.
    static constexpr Qt::Key ParadigmKey = Qt::Key_F6;
    // The vocabulary of the paragraph on show, the occurrences of the first entry of LexBox.
    static constexpr Qt::Key VocabularyKey = Qt::Key_F8;
    static constexpr Qt::Key OccurrencesKey = Qt::Key_F9;
    // The key that switches the Latin text between the file's text and its long vowels marked.
    static constexpr Qt::Key LongVowelKey = Qt::Key_F7;

protected:
    // The client area's resizing, which places the controls that follow it.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void stepForward();
    void stepBack();
    void toggleView();
    void captureWord();
    void captureOnEnter(int& code);
    void chooseParagraph();
    void showHelp();
    void showAbout();
    void exitReading();
    void switchLanguage(int keyCode, int modifiers);
    void keepMenuOnTheBar();
    void showParadigm(int entry);
    void showFirstParadigm();
    void showVocabulary();
    void showFirstOccurrences();
    void lookUpInNotes();
    void showLexBoxMenu(const QPoint& at);
    void openLookupField();
    void printHandout();
    void toggleLongVowels();

private:
    void createControls();
    void createMenu();
    void placeWindow();
    void connectControls();
    void connectKeyPreview();
    void connectStudyKeys();
    void showOccurrences(int entry);
    // After a move of the reading: the windows that follow it.
    void followReading();
    void placeSplitter();

    Session& session_;
    ReadingSplitter* splitter_ = nullptr;
    QWidget* textPane_ = nullptr;
    CaptureTextBox* latinTextBox_ = nullptr;
    CaptureTextBox* noteBox_ = nullptr;
    LexBox* lexBox_ = nullptr;
    QPushButton* revButton_ = nullptr;
    QPushButton* noteButton_ = nullptr;
    QPushButton* forButton_ = nullptr;
    QAction* chooseFab_ = nullptr;
    QAction* chooseAux_ = nullptr;
    QAction* choosePref_ = nullptr;
    QAction* chooseExit_ = nullptr;
    ReadingZoom* zoom_ = nullptr;
    // The size the table gives the window, menu bar included: its smallest.
    QSize defaultSize_;
};

} // namespace quarvel
