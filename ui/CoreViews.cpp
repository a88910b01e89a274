// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoreViews.h"

#include "Cp1252.h"
#include "LexBox.h"
#include "Quarvel.h"
#include "Titlepg.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quarvel {

void ReadingBoxes::SetBoxText(Box box, const std::string& text) {
    window_.box(box)->setReadingText(FromCore(text));
}

void ReadingBoxes::ShowBox(Box box) {
    window_.box(box)->setVisible(true);
}

void ReadingBoxes::HideBox(Box box) {
    window_.box(box)->setVisible(false);
}

void ReadingBoxes::SetTitle(const std::string& title) {
    window_.setWindowTitle(FromCore(title));
}

// A caption that is neither NoteButton's nor one for which menuItem returns an action is dropped
// without notice.
void MainCaptions::SetCaption(Caption which, const std::string& text) {
    if (which == Caption::NoteButton)
        window_.noteButton()->setText(FromCore(text));
    else if (QAction* item = window_.menuItem(which))
        item->setText(FromCore(text));
}

void LexBoxText::Show(const DefinitionPage& page) {
    QList<ShownEntry> entries;
    entries.reserve(static_cast<qsizetype>(page.entries.size()));
    for (const Definition& d : page.entries)
        entries.push_back({FromCore(d.entry), FromCore(d.analyses)});
    window_.lexBox()->showEntries(entries, FromCore(page.note));
}

// ToCore turns the paragraph separators of the selection into CR LF and macron vowels into the
// circumflexed bytes of the core.
std::string LatinSelection::SelectedText() const {
    return ToCore(window_.box(Box::Latin)->selectedReadingText());
}

// Needs a running QGuiApplication. Other programs get the text as a control shows it, with macrons
// on the long vowels.
void SystemClipboard::SetText(const std::string& text) {
    QGuiApplication::clipboard()->setText(FromCore(text));
}

// Text from other programs can lose characters here: what code page 1252 lacks becomes its plain
// letter or "?".
std::string SystemClipboard::Text() const {
    return ToCore(QGuiApplication::clipboard()->text());
}

LazyTitleWindow::LazyTitleWindow(Session& session) : session_(session) {}

// Defined here, where Titlepg is a complete type, because the unique_ptr member needs that to
// delete the window.
LazyTitleWindow::~LazyTitleWindow() = default;

Titlepg& LazyTitleWindow::Window() {
    if (!window_) {
        // window_ is set before load runs, because load writes captions through SetCaption, which
        // calls Window again. Were it set afterwards, each of those calls would create another
        // window without end.
        window_ = std::make_unique<Titlepg>(session_);
        window_->load();
    }
    return *window_;
}

void LazyTitleWindow::SetCaption(Caption which, const std::string& text) {
    // Called before the switch, so even a caption that the default case ignores creates and loads
    // the window.
    Titlepg& window = Window();
    switch (which) {
    case Caption::Line1:
        window.setTitleLine(window.line1(), FromCore(text));
        break;
    case Caption::Line3:
        window.setTitleLine(window.line3(), FromCore(text));
        break;
    case Caption::QuitButton:
        window.quitButton()->setText(FromCore(text));
        break;
    case Caption::ContinueButton:
        window.continueButton()->setText(FromCore(text));
        break;
    case Caption::TitleWindowName:
        window.setWindowTitle(FromCore(text));
        break;
    default:
        break;
    }
}

} // namespace quarvel
