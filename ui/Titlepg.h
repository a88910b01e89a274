// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QWidget>

class QLabel;
class QPushButton;

namespace quarvel {

class Session;

// The title window: the work's title and author, the title picture, the notice, and the buttons
// Continue (to the main window) and Quit. It has no frame, so the user can neither move nor
// resize it.
class Titlepg : public QWidget {
    Q_OBJECT

public:
    // Creates the window and its controls, hidden.
    explicit Titlepg(Session& session);

    // The window's load: the interface in Latin and the notice built.
    void load();

    // Shows the title (Line1) or the author (Line3) in the font of the window's table, made
    // smaller, down to 8 points, as far as a reading's own text needs to fit the line's width.
    void setTitleLine(QLabel* line, const QString& text);

    QLabel* line1() const { return line1_; }
    QLabel* line3() const { return line3_; }
    QPushButton* quitButton() const { return quitButton_; }
    QPushButton* continueButton() const { return continueButton_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void continueReading();
    void quit();
    void switchLanguage(int keyCode, int modifiers);

private:
    void createControls();
    void placeWindow();
    void connectControls();
    void connectKeyPreview();

    Session& session_;
    QLabel* line1_ = nullptr;
    QLabel* line3_ = nullptr;
    QLabel* image1_ = nullptr;
    QLabel* copyriteBox_ = nullptr;
    QPushButton* quitButton_ = nullptr;
    QPushButton* continueButton_ = nullptr;
    // The fonts of the title and the author as the table gives them.
    QFont line1Font_;
    QFont line3Font_;
};

} // namespace quarvel
