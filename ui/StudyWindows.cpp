// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudyWindows.h"

#include "CellWords.h"
#include "Cp1252.h"
#include "Dialogs.h"
#include "Handout.h"
#include "ListFile.h"
#include "LookupField.h"
#include "Occurrences.h"
#include "Paradigm.h"
#include "Quarvel.h"
#include "Session.h"
#include "Vocabulary.h"
#include "VocabularyList.h"
#include "VocabularyModel.h"
#include "VocabularyTexts.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace quarvel {

// Opens the vocabulary, occurrences and lookup windows on demand, and carries words and places
// between them, the paradigm tables and the reading. What needs the study map asks build_ for it;
// while the map is being made, a request for occurrences, a save or a handout is kept in a pending
// member, and buildEnded takes it up again. Words picked in these windows end in lookUp, which
// hands them to the session's capture; a place chosen moves the reading and selects the word
// there. A window takes the current language when it is made and later switches through
// setLanguage.
StudyWindows::StudyWindows(Session& session) : session_(session), build_(session.DataFolder(), session.TextMaps()) {
    connect(&build_, &StudyMapBuild::ended, this, &StudyWindows::buildEnded);
}

// Defined here because destroying the windows held by unique_ptr needs their complete types,
// included above.
StudyWindows::~StudyWindows() = default;

Vocabulary& StudyWindows::vocabulary() {
    if (!vocabulary_) {
        vocabulary_ = std::make_unique<Vocabulary>();
        vocabulary_->setLanguage(session_.Flags().Language);
        Vocabulary* window = vocabulary_.get();
        connect(window, &Vocabulary::keyDown, this, [this](int keyCode, int modifiers) {
            session_.SwitchLanguage(keyCode, modifiers);
        });
        connect(window, &Vocabulary::saveRequested, this, &StudyWindows::saveVocabulary);
        connect(window, &Vocabulary::occurrencesRequested, this,
                &StudyWindows::showOccurrencesOf);
        connect(window, &Vocabulary::lookUpRequested, this, &StudyWindows::lookUp);
    }
    return *vocabulary_;
}

Occurrences& StudyWindows::occurrences() {
    if (!occurrences_) {
        occurrences_ = std::make_unique<Occurrences>();
        occurrences_->setLanguage(session_.Flags().Language);
        connect(occurrences_.get(), &Occurrences::keyDown, this,
                [this](int keyCode, int modifiers) { session_.SwitchLanguage(keyCode, modifiers); });
        connect(occurrences_.get(), &Occurrences::placeChosen, this, &StudyWindows::showPlace);
    }
    return *occurrences_;
}

void StudyWindows::showVocabulary() {
    build_.request();
    Vocabulary& window = vocabulary();
    // With null the window opens at once, without a map; buildEnded passes the map in when it is
    // there.
    window.showParagraph(build_.building() ? nullptr : build_.map(), session_.Reader().Para);
    // Only a hidden window is placed, so that one already on show stays where the student moved
    // it.
    if (!window.isVisible())
        window.placeBeside(session_.MainWindow());
    window.show();
    window.raise();
    window.activateWindow();
    // No build on its way and no map means that no ended signal is to be waited for, so a failure
    // still held is taken and shown from here.
    if (!build_.building() && !build_.map())
        buildEnded();
}

void StudyWindows::followReading() {
    // Checked before the request, so that moving through the text starts no build for a vocabulary
    // nobody sees.
    if (!vocabulary_ || !vocabulary_->isVisible())
        return;
    build_.request();
    vocabulary_->showParagraph(build_.building() ? nullptr : build_.map(), session_.Reader().Para);
}

void StudyWindows::buildEnded() {
    if (const std::exception_ptr failure = build_.takeFailure()) {
        // What was waiting is dropped with the failed build; otherwise it would spring up after
        // some later build that went well.
        pendingOccurrences_.reset();
        pendingSave_ = false;
        pendingPrint_ = false;
        // The marked text may have shown the same failure of the text map already.
        if (!session_.ExitStatus())
            session_.Fail(failure);
        return;
    }
    if (vocabulary_ && vocabulary_->isVisible())
        vocabulary_->showParagraph(build_.map(), session_.Reader().Para);
    if (pendingOccurrences_) {
        // Taken out and cleared before the call, because showOccurrences may store the key anew
        // when a file has changed again and another build starts. Clearing it afterwards would
        // lose that request.
        const std::string key = std::move(*pendingOccurrences_);
        pendingOccurrences_.reset();
        showOccurrences(key);
    }
    // The flag is not cleared here: saveVocabulary, like printHandout below, works its own flag
    // out afresh at every call.
    if (pendingSave_)
        saveVocabulary();
    if (pendingPrint_)
        printHandout();
}

void StudyWindows::showOccurrences(const std::string& key) {
    const std::shared_ptr<const StudyMap> map = readyMap();
    if (!map) {
        // Listed once the map is there.
        if (build_.building())
            pendingOccurrences_ = key;
        return;
    }
    // The key is looked for only in a current map, as a headword's index has meaning only within a
    // map.
    const std::optional<std::size_t> headword = map->HeadwordOf(key);
    if (!headword) {
        QApplication::beep();
        return;
    }
    showOccurrencesOf(*headword);
}

void StudyWindows::showOccurrencesOf(std::size_t headword) {
    // The map at hand serves, with no request for a newer one; without a map, or with an index
    // beyond its headwords, nothing happens.
    const std::shared_ptr<const StudyMap> map = build_.map();
    if (!map || headword >= map->text->Headwords().size())
        return;
    Occurrences& window = occurrences();
    window.showHeadword(map, headword);
    if (!window.isVisible())
        window.placeBeside(session_.MainWindow());
    window.show();
    window.raise();
    window.activateWindow();
}

void StudyWindows::showPlace(Occurrence place) {
    const std::shared_ptr<const StudyMap> map = build_.map();
    if (!map)
        return;
    session_.Attempt([this, place] {
        session_.Reader().GoToParagraph(std::to_string(place.paragraph));
        if (session_.Flags().ViewMode == 0)
            session_.Reader().ToggleView();
        selectPlace(place);
    });
    // The paragraph may have changed, so a vocabulary on show moves along with the reading.
    followReading();
    session_.MainWindow().raise();
    session_.MainWindow().activateWindow();
}

void StudyWindows::selectPlace(Occurrence place) {
    // The box holds the paragraph's Latin text with one character for each byte and for each
    // CR LF, so a place's offset less its line ends before it is where the word begins.
    QPlainTextEdit* box = session_.MainWindow().box(Box::Latin);
    const int start = static_cast<int>(place.offset - (place.line - 1));
    const int end = start + static_cast<int>(place.length);
    if (end > box->document()->characterCount())
        return;
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(start);
    // The anchor stays at the start while the position moves to the end, which selects the word.
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    box->ensureCursorVisible();
    box->setFocus();
}

void StudyWindows::lookUp(const QString& text) {
    // Attempt runs the action before it returns, so the text can be captured by reference.
    session_.Attempt([this, &text] { session_.Capture().CaptureText(ToCore(text)); });
}

void StudyWindows::openLookupField() {
    if (!lookupField_) {
        lookupField_ = std::make_unique<LookupField>();
        lookupField_->setLanguage(session_.Flags().Language);
        connect(lookupField_.get(), &LookupField::keyDown, this,
                [this](int keyCode, int modifiers) { session_.SwitchLanguage(keyCode, modifiers); });
        connect(lookupField_.get(), &LookupField::wordEntered, this, &StudyWindows::lookUp);
    }
    lookupField_->open(session_.MainWindow());
}

// Null means either that a build is on its way or that none could be had; callers ask
// build_.building() to tell a request worth keeping from one to drop. A failure is taken and shown
// here, which ends the program.
std::shared_ptr<const StudyMap> StudyWindows::readyMap() {
    build_.request();
    if (build_.building())
        return nullptr;
    if (const std::exception_ptr failure = build_.takeFailure()) {
        session_.Fail(failure);
        return nullptr;
    }
    return build_.map();
}

void StudyWindows::saveVocabulary() {
    if (!vocabulary_)
        return;
    // Asked for while the vocabulary is on its way: the dialog opens once it is on show.
    pendingSave_ = !vocabulary_->model().map() && build_.building();
    if (!vocabulary_->model().map())
        return;
    // The map and the rows both come from the window's model, so that the file lists what the
    // window shows and not a map built since.
    const VocabularyModel& model = vocabulary_->model();
    const std::int16_t language = session_.Flags().Language;
    const VocabularyTexts& texts = VocabularyTextsFor(language);
    // For paragraph 3 the suggested name is the lower-case word for the vocabulary in the current
    // language, then "-3.tsv", in the home folder.
    const QString suggested = QDir::home().filePath(
        QStringLiteral("%1-%2.tsv").arg(FromCore(texts.Vocabulary).toLower()).arg(model.paragraph()));
    // The dialog asks before it lets a file be replaced.
    const QString path = QFileDialog::getSaveFileName(vocabulary_.get(), FromCore(texts.SaveTitle),
                                                      suggested, FromCore(texts.SaveFilter));
    // The path is empty when the dialog was cancelled.
    if (path.isEmpty())
        return;
    // An empty string means the file was written; otherwise it holds the reason, shown as a
    // warning. Unlike a failure that reaches Session::Fail, this does not end the program.
    const QString failure = WriteListFile(
        path, ListFileBytes(VocabularyList(*model.map(), model.rows(), language)));
    if (!failure.isEmpty())
        ShowMessage(vocabulary_.get(), QMessageBox::Warning, FromCore(texts.SaveTitle),
                    FromCore(texts.SaveFailed) + failure, session_.Language());
}

void StudyWindows::printHandout() {
    const std::shared_ptr<const StudyMap> map = readyMap();
    // The dialog opens once the map is there.
    pendingPrint_ = map == nullptr && build_.building();
    if (!map)
        return;
    Quarvel& reading = session_.MainWindow();
    const std::int16_t language = session_.Flags().Language;
    const int paragraph = session_.Reader().Para;
    // A reading of one's own is headed by its own title.
    const std::optional<ReadingTitle>& own = session_.Language().title;
    // The comparison serves as the index: 1 when the language is 1, else 0. A title of one's own
    // that is empty in that language gives way to the shipped one.
    const std::string title = own && !own->title[language == 1].empty()
                                  ? own->title[language == 1]
                                  : std::string(ShippedReadingTitle);
    const QString html = HandoutHtml(*map, paragraph, reading.box(Box::Latin)->toPlainText(),
                                     reading.box(Box::Notes)->toPlainText(), language, title);
    // The document's name is the name the dialog suggests for a PDF file.
    PrintHandout(&reading, html, QStringLiteral("quarvel-%1").arg(paragraph));
}

void StudyWindows::attachParadigm(Paradigm& paradigm) {
    // Pages are made as tables need them; each is told once.
    for (FormTable* page : paradigm.formPages()) {
        // The session calls this at every opening of the paradigm window. Connecting a page a
        // second time would look its word up twice for one double click.
        if (page->property("lookUpAttached").toBool())
            continue;
        page->setProperty("lookUpAttached", true);
        page->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(page, &QTableWidget::cellDoubleClicked, this, [this, page](int row, int column) {
            // The signal names only the cell, so the mouse position is read from the cursor, in
            // the viewport's coordinates, to find which word of the cell was meant.
            const QPoint at = page->viewport()->mapFromGlobal(QCursor::pos());
            const QString word = WordInCell(*page, page->model()->index(row, column), at);
            if (!word.isEmpty())
                lookUp(word);
        });
        // The paradigm window is captured by reference and must outlive these connections; the
        // session keeps one such window and destroys this object before it.
        connect(page, &QTableWidget::customContextMenuRequested, this,
                [this, &paradigm, page](const QPoint& at) { paradigmMenu(paradigm, *page, at); });
    }
}

void StudyWindows::paradigmMenu(Paradigm& paradigm, QTableWidget& page, const QPoint& at) {
    const VocabularyTexts& texts = VocabularyTextsFor(session_.Flags().Language);
    QMenu menu(&page);
    QAction* occurrences = menu.addAction(FromCore(texts.ShowOccurrences));
    const QModelIndex index = page.indexAt(at);
    const QString word = index.isValid() ? WordInCell(page, index, at) : QString();
    QAction* lookUpWord = menu.addAction(FromCore(texts.LookUp) + QStringLiteral(" ") + word);
    // Off a cell or a word the entry stays in the menu but cannot be chosen.
    lookUpWord->setEnabled(!word.isEmpty());
    // A menu closed without a choice gives null, which matches neither entry.
    QAction* chosen = menu.exec(page.viewport()->mapToGlobal(at));
    if (chosen == occurrences)
        showOccurrences(paradigm.key());
    else if (chosen == lookUpWord)
        lookUp(word);
}

void StudyWindows::setLanguage(std::int16_t language) {
    if (vocabulary_)
        vocabulary_->setLanguage(language);
    if (occurrences_)
        occurrences_->setLanguage(language);
    if (lookupField_)
        lookupField_->setLanguage(language);
}

void StudyWindows::hideAll() {
    // Windows not yet opened are null here. The others are hidden, not deleted, because the
    // program's end can be reached from a signal that one of them is still emitting, such as a
    // lookup that fails.
    for (QWidget* window : std::initializer_list<QWidget*>{vocabulary_.get(), occurrences_.get(),
                                                           lookupField_.get()})
        if (window != nullptr)
            window->hide();
}

} // namespace quarvel
