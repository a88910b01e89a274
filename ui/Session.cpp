// SPDX-License-Identifier: GPL-3.0-or-later
#include "Session.h"

#include "Cp1252.h"
#include "Dialogs.h"
#include "Failure.h"
#include "FormFile.h"
#include "Layout.h"
#include "Paradigm.h"
#include "ParadigmTable.h"
#include "Preface.h"
#include "Quarvel.h"
#include "ReaderStyle.h"
#include "StudyWindows.h"
#include "Titlepg.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QThread>

namespace quarvel {

namespace {
const char* const ProgramName = "Quarvel";
} // namespace

Session::ToolkitSetUp::ToolkitSetUp() {
    layout::SubstituteFonts();
    QApplication::setStyle(new ReaderStyle);
    // The program ends by Quit or by closing the main window, never by a window left alone.
    QApplication::setQuitOnLastWindowClosed(false);
    // The program icon for every window: the PNGs carry the pictures of the 16-colour icon.
    QIcon icon(layout::BuiltInPicture(":/quarvel.png", "PNG"));
    icon.addPixmap(layout::BuiltInPicture(":/quarvel-64.png", "PNG"));
    QApplication::setWindowIcon(icon);
}

Session::Session(Folder& folder)
    : folder_(folder), mainWindow_(std::make_unique<Quarvel>(*this)), boxes_(*mainWindow_),
      textMaps_(folder_), markedText_(boxes_, folder_, textMaps_), mainCaptions_(*mainWindow_),
      lexBox_(*mainWindow_), selection_(*mainWindow_), titleWindow_(*this),
      language_(flags_, titleWindow_, mainCaptions_),
      reading_(flags_, language_, folder_, markedText_, mainCaptions_),
      lookup_(folder_, lexBox_, flags_), capture_(selection_, clipboard_, lookup_) {
    language_.Follow(lookup_);
    ConnectTextMaps();
    study_ = std::make_unique<StudyWindows>(*this);
}

void Session::ConnectTextMaps() {
    QObject::connect(&textMaps_, &TextMapLoader::mapReady, mainWindow_.get(),
                     [this] { Attempt([this] { markedText_.SetMap(textMaps_.map()); }); });
    QObject::connect(&textMaps_, &TextMapLoader::mapFailed, mainWindow_.get(), [this] {
        if (markedText_.On())
            Fail(textMaps_.failure());
    });
}

Session::~Session() {
    study_.reset();
    delete aboutWindow_;
}

Preface* Session::AboutWindow() const {
    return aboutWindow_;
}

bool Session::Start() {
    try {
        mainWindow_->load();
        return true;
    } catch (...) {
        Fail(std::current_exception());
        return false;
    }
}

void Session::Attempt(const std::function<void()>& action) {
    try {
        action();
    } catch (...) {
        Fail(std::current_exception());
    }
}

void Session::Fail(const std::exception_ptr& failure) {
    // On the standard error too, for a reader started from a terminal.
    PrintFailure(failure);
    try {
        ShowMessage(nullptr, QMessageBox::Critical, QString::fromLatin1(ProgramName),
                    FailureMessage(failure), language_);
    } catch (...) {
        // The message is on the standard error already.
    }
    End(FailedStatus);
}

void Session::End(int status) {
    exitStatus_ = status;
    if (aboutWindow_)
        aboutWindow_->hide();
    if (paradigmWindow_)
        paradigmWindow_->hide();
    if (study_)
        study_->hideAll();
    mainWindow_->hide();
    if (titleWindow_.Exists())
        titleWindow_.Window().hide();
    // Only a running event loop can end; asking one that has not started would make every later
    // event loop, a dialog's included, return at once.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(status);
}

void Session::ShowMainWindow() {
    mainWindow_->show();
    mainWindow_->activateWindow();
    if (!textMaps_.map() && !textMaps_.building() && !textMaps_.failure())
        textMaps_.RequestMap();
}

void Session::ToggleLongVowels() {
    Attempt([this] { markedText_.Toggle(); });
}

void Session::ShowTitleWindow() {
    TitleWindow().show();
    TitleWindow().activateWindow();
}

void Session::ShowAboutWindow() {
    if (!aboutWindow_) {
        auto window = std::make_unique<Preface>();
        window->load(language_, folder_);
        aboutWindow_ = window.release();
    }
    aboutWindow_->show();
    aboutWindow_->activateWindow();
}

void Session::ShowParadigm(std::size_t entry) {
    if (entry >= lookup_.ShownKeys().size())
        return;
    const std::string key = lookup_.ShownKeys()[entry];
    const FormBlock block = ReadFormBlocks(folder_, {key}).front();
    if (block.empty()) {
        QApplication::beep();
        return;
    }
    const std::string& word = lookup_.ShownWord();
    if (!paradigmWindow_) {
        paradigmWindow_ = std::make_unique<Paradigm>();
        QObject::connect(
            paradigmWindow_.get(), &Paradigm::keyDown, paradigmWindow_.get(),
            [this](int keyCode, int modifiers) { SwitchLanguage(keyCode, modifiers); });
    }
    paradigmWindow_->showTable(key, BuildParadigm(block, word), flags_.Language);
    study_->attachParadigm(*paradigmWindow_);
    // Sized anew to its table, it is placed anew beside the reading window, within the screen.
    paradigmWindow_->placeBeside(*mainWindow_);
    paradigmWindow_->show();
    paradigmWindow_->raise();
    paradigmWindow_->activateWindow();
}

void Session::SwitchLanguage(int keyCode, int modifiers) {
    language_.KeyDown(keyCode, modifiers);
    if (aboutWindow_)
        aboutWindow_->setLanguage(language_);
    if (paradigmWindow_)
        paradigmWindow_->setLanguage(flags_.Language);
    study_->setLanguage(flags_.Language);
}

int RunReader(Folder& folder) {
    Session session(folder);
    // What escapes an event outside Attempt, in the toolkit's own handlers, ends the same way.
    auto* application = qobject_cast<GuardedApplication*>(QCoreApplication::instance());
    if (application != nullptr)
        application->setFailureHandler(
            [&session](const std::exception_ptr& failure) { session.Fail(failure); });
    const int status = session.Start() ? QApplication::exec() : FailedStatus;
    if (application != nullptr)
        application->setFailureHandler({});
    return status;
}

} // namespace quarvel
