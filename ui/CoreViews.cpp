#include "CoreViews.h"

#include "Cp1252.h"
#include "Quarvel.h"
#include "Titlepg.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quarvel {

namespace {

std::size_t Index(Box box) {
    return box == Box::Latin ? 1 : 0;
}

void WriteCaption(Quarvel& window, Caption which, const QString& text) {
    if (which == Caption::NoteButton)
        window.noteButton()->setText(text);
    else if (QAction* item = window.menuItem(which))
        item->setText(text);
}

} // namespace

LazyMainWindow::LazyMainWindow(Session& session) : session_(session) {}

LazyMainWindow::~LazyMainWindow() = default;

Quarvel& LazyMainWindow::Window() {
    if (window_)
        return *window_;
    window_ = std::make_unique<Quarvel>(session_);
    for (Box box : {Box::Notes, Box::Latin}) {
        if (const auto& text = kept_.boxText[Index(box)])
            window_->box(box)->setPlainText(*text);
        if (const auto& shown = kept_.boxShown[Index(box)])
            window_->box(box)->setVisible(*shown);
    }
    if (kept_.title)
        window_->setWindowTitle(*kept_.title);
    for (const auto& [which, text] : kept_.captions)
        WriteCaption(*window_, which, text);
    kept_ = {};
    return *window_;
}

void LazyMainWindow::SetBoxText(Box box, const QString& text) {
    if (window_)
        window_->box(box)->setPlainText(text);
    else
        kept_.boxText[Index(box)] = text;
}

void LazyMainWindow::SetBoxShown(Box box, bool shown) {
    if (window_)
        window_->box(box)->setVisible(shown);
    else
        kept_.boxShown[Index(box)] = shown;
}

void LazyMainWindow::SetTitle(const QString& title) {
    if (window_)
        window_->setWindowTitle(title);
    else
        kept_.title = title;
}

void LazyMainWindow::SetCaption(Caption which, const QString& text) {
    if (window_)
        WriteCaption(*window_, which, text);
    else
        kept_.captions[which] = text;
}

void ReadingBoxes::SetBoxText(Box box, const std::string& text) {
    window_.SetBoxText(box, FromCore(text));
}

void ReadingBoxes::ShowBox(Box box) {
    window_.SetBoxShown(box, true);
}

void ReadingBoxes::HideBox(Box box) {
    window_.SetBoxShown(box, false);
}

void ReadingBoxes::SetTitle(const std::string& title) {
    window_.SetTitle(FromCore(title));
}

void MainCaptions::SetCaption(Caption which, const std::string& text) {
    window_.SetCaption(which, FromCore(text));
}

std::string LexBoxText::Text() const {
    return ToCore(window_.Window().lexBox()->toPlainText());
}

void LexBoxText::SetText(const std::string& text) {
    window_.Window().lexBox()->setPlainText(FromCore(text));
}

std::string LatinSelection::SelectedText() const {
    return ToCore(window_.Window().box(Box::Latin)->textCursor().selectedText());
}

void SystemClipboard::SetText(const std::string& text) {
    QGuiApplication::clipboard()->setText(FromCore(text));
}

std::string SystemClipboard::Text() const {
    return ToCore(QGuiApplication::clipboard()->text());
}

LazyTitleWindow::LazyTitleWindow(Session& session) : session_(session) {}

LazyTitleWindow::~LazyTitleWindow() = default;

Titlepg& LazyTitleWindow::Window() {
    if (!window_) {
        window_ = std::make_unique<Titlepg>(session_);
        window_->load();
    }
    return *window_;
}

void LazyTitleWindow::SetCaption(Caption which, const std::string& text) {
    Titlepg& window = Window();
    switch (which) {
    case Caption::Line1:
        window.line1()->setText(FromCore(text));
        break;
    case Caption::Line3:
        window.line3()->setText(FromCore(text));
        break;
    case Caption::QuitButton:
        window.quitButton()->setText(FromCore(text));
        break;
    case Caption::ContinueButton:
        window.continueButton()->setText(FromCore(text));
        break;
    default:
        break;
    }
}

} // namespace quarvel
