// SPDX-License-Identifier: GPL-3.0-or-later
#include "Quarvel.h"

#include "AccessKeys.h"
#include "Accessibility.h"
#include "Captions.h"
#include "Cp1252.h"
#include "Dialogs.h"
#include "KeyPreview.h"
#include "Layout.h"
#include "LexBox.h"
#include "Paradigm.h"
#include "ReadingSplitter.h"
#include "ReadingZoom.h"
#include "Session.h"
#include "StudyWindows.h"
#include "TextBoxes.h"
#include "VocabularyTexts.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QStyle>

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quarvel {

namespace {

using namespace layout;
using enum layout::ScrollBar;

// Position on the screen and client area, which lies below the menu bar.
constexpr Window Frame{"Quarvel", {795, 915, 7800, 5895}, Teal};

// The text boxes and the definition box share one splitter, the text above, the box below, the
// splitter's bar (90 twips) between them where the text boxes' last 105 twips were.
// clang-format off
constexpr Control Controls[] = {
 //  name               left, top, width, height back   text   font    scroll    tab shown
    {"ReadingSplitter", {360, 240, 7095, 4815},  {},    {},    {},     NoBar,    NoTab, Shown},
    {"RevButton",       {480, 5280, 855, 435},   {},    {},    Bold18, NoBar,    2, Shown},
    {"NoteButton",      {2880, 5280, 1695, 375}, {},    {},    {},     NoBar,    0, Shown},
    {"ForButton",       {6120, 5280, 855, 435},  {},    {},    Bold18, NoBar,    1, Shown},
};
constexpr Control SplitterControls[] = {
    {"TextPane",        {0, 0, 7095, 4110},      {},    {},    {},     NoBar,    NoTab, Shown},
    {"LexBox",          {0, 4200, 7095, 615},    Cyan,  Black, {},     NoBar,    NoTab, Shown},
};
constexpr Control PaneControls[] = {
    {"LatinTextBox",    {0, 0, 7095, 4110},      White, Black, Bold10, Vertical, 3, Shown},
    {"NoteBox",         {0, 0, 7095, 4110},      White, Black, {},     Vertical, 4, Hidden},
};
// Made larger than the table, the window gives the splitter its extra width and height, which
// the splitter shares between the text and the definition box; the buttons keep their places
// beside the boxes: the back button at their left, the notes button at their middle, the forward
// button at their right.
constexpr Growth Growths[] = {
    {"ReadingSplitter", GrowsWide | GrowsTall},
    {"RevButton", MovesDown},
    {"NoteButton", MovesHalfRight | MovesDown},
    {"ForButton", MovesRight | MovesDown},
};
// clang-format on
// Of what the splitter grows by, the text takes three parts, the definition box one.
constexpr int TextStretch = 3;
constexpr int LexBoxStretch = 1;
// LexBox takes no input, but it scrolls, with a scroll bar while its entries need one: see
// ShowOnlyBox.

const char* const StartTitle = " Quarvel Dravonis";
const char* const StepBackCaption = " <<";
const char* const StepForwardCaption = " >>";
const char* const LexBoxStartText = " ";
const char* const PromptTitle = "Quarvel";
// The help message has no title; X11 would put the program's name into an empty one.
const char* const BlankTitle = " ";

} // namespace

Quarvel::Quarvel(Session& session) : session_(session) {
    createControls();
    createMenu();
    placeWindow();
    connectControls();
    connectKeyPreview();
    connectStudyKeys();
    NameForAccessibility(this);
}

void Quarvel::createControls() {
    auto* client = new QWidget(this);
    layout::Paint(*client, *Frame.background);
    setCentralWidget(client);

    splitter_ = Named(new ReadingSplitter(client), "ReadingSplitter");
    textPane_ = Named(new QWidget(splitter_), "TextPane");
    latinTextBox_ = Named(new CaptureTextBox(textPane_), "LatinTextBox");
    // The notes report their double-clicks, which look up the word; a click or a key does not.
    noteBox_ = Named(new CaptureTextBox(textPane_), "NoteBox");
    lexBox_ = Named(new LexBox(splitter_), "LexBox");
    splitter_->addWidget(textPane_);
    splitter_->addWidget(lexBox_);
    revButton_ = Named(new QPushButton(QString::fromLatin1(StepBackCaption), client), "RevButton");
    noteButton_ = Named(new QPushButton(FromCore(TextsFor(0).ShowNotes), client), "NoteButton");
    forButton_ =
        Named(new QPushButton(QString::fromLatin1(StepForwardCaption), client), "ForButton");
    layout::PlaceControls(*client, Controls);
    layout::PlaceControls(*splitter_, SplitterControls);
    layout::PlaceControls(*textPane_, PaneControls);
    placeSplitter();

    // Enter presses the button with the focus, as Space does; an access key presses it at once.
    for (QPushButton* button : {revButton_, noteButton_, forButton_}) {
        button->setAutoDefault(true);
        ClickAtOnceOnAccessKey(*button);
    }

    lexBox_->showOnly();
    lexBox_->setPlainText(QString::fromLatin1(LexBoxStartText));
    noteButton_->setFocus();
    zoom_ = new ReadingZoom(*this, {latinTextBox_, noteBox_, lexBox_});
    client->installEventFilter(this);
    textPane_->installEventFilter(this);
}

void Quarvel::placeSplitter() {
    const auto rect = [](std::span<const Control> table, std::string_view name) {
        for (const Control& row : table)
            if (name == row.name)
                return layout::Pixels(row.rect);
        throw std::logic_error("the layout table of Quarvel lacks " + std::string(name));
    };
    splitter_->setStretchFactor(0, TextStretch);
    splitter_->setStretchFactor(1, LexBoxStretch);
    splitter_->setSizes(
        {rect(SplitterControls, "TextPane").height(), rect(SplitterControls, "LexBox").height()});
    // The bar comes after the boxes in the focus order.
    splitter_->handle(1)->setObjectName(QStringLiteral("SplitterBar"));
    QWidget::setTabOrder(revButton_, latinTextBox_);
    QWidget::setTabOrder(noteBox_, splitter_->handle(1));
}

void Quarvel::createMenu() {
    // Four items on the bar itself, no drop-downs; each acts when chosen.
    menuBar()->setNativeMenuBar(false);
    const LanguageTexts& latin = TextsFor(0);
    auto addItem = [this](const char* name, const char* caption) {
        QAction* item = menuBar()->addAction(FromCore(caption));
        item->setObjectName(QString::fromLatin1(name));
        return item;
    };
    chooseFab_ = addItem("ChooseFab", latin.ChooseFab);
    chooseAux_ = addItem("ChooseAux", latin.ChooseAux);
    choosePref_ = addItem("ChoosePref", latin.ChoosePref);
    chooseExit_ = addItem("ChooseExit", latin.ChooseExit);
    for (QAction* item : {chooseFab_, chooseAux_, choosePref_, chooseExit_})
        connect(item, &QAction::changed, this, &Quarvel::keepMenuOnTheBar);
    TriggerAtOnceOnAccessKey(*menuBar());
}

void Quarvel::keepMenuOnTheBar() {
    // The window is never narrower than its table, nor than its menu items side by side in the
    // language on show, so that none of them moves into the bar's extension, out of sight. A
    // hidden window is measured when it is shown: the start-up, which never shows it, does not
    // lay out its bar.
    if (!isVisible())
        return;
    QMenuBar* bar = menuBar();
    int right = 0;
    for (QAction* item : bar->actions())
        right = std::max(right, bar->actionGeometry(item).right() + 1);
    const int edge = bar->style()->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, bar) +
                     bar->style()->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, bar);
    setMinimumWidth(std::max(defaultSize_.width(), right + edge));
}

void Quarvel::placeWindow() {
    setObjectName(QString::fromLatin1(Frame.name));
    setWindowTitle(FromCore(StartTitle));
    // The window is as tall as the menu bar and the client area together.
    const QRect client = layout::Pixels(Frame.frame);
    const int wrapped = menuBar()->heightForWidth(client.width());
    const int menuHeight = wrapped > 0 ? wrapped : menuBar()->sizeHint().height();
    layout::PlaceWindow(*this, Frame, menuHeight);
    // Never smaller than the table.
    defaultSize_ = size();
    setMinimumSize(defaultSize_);
}

bool Quarvel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == textPane_ && event->type() == QEvent::Resize) {
        // The text box and the notes box fill the pane, one of them on show.
        latinTextBox_->setGeometry(textPane_->rect());
        noteBox_->setGeometry(textPane_->rect());
    }
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        const QSize table = layout::Pixels(Frame.frame).size();
        layout::FollowGrowth(*centralWidget(), Controls, Growths, centralWidget()->size() - table);
    }
    return QMainWindow::eventFilter(watched, event);
}

void Quarvel::connectControls() {
    connect(forButton_, &QPushButton::clicked, this, &Quarvel::stepForward);
    connect(revButton_, &QPushButton::clicked, this, &Quarvel::stepBack);
    connect(noteButton_, &QPushButton::clicked, this, &Quarvel::toggleView);
    connect(latinTextBox_, &CaptureTextBox::clicked, this, &Quarvel::captureWord);
    connect(latinTextBox_, &CaptureTextBox::doubleClicked, this, &Quarvel::captureWord);
    connect(latinTextBox_, &CaptureTextBox::characterTyped, this, &Quarvel::captureOnEnter);
    connect(chooseFab_, &QAction::triggered, this, &Quarvel::chooseParagraph);
    connect(chooseAux_, &QAction::triggered, this, &Quarvel::showHelp);
    connect(choosePref_, &QAction::triggered, this, &Quarvel::showAbout);
    connect(chooseExit_, &QAction::triggered, this, &Quarvel::exitReading);
    // An entry of LexBox opens its paradigm by a double-click, the first entry by a key.
    connect(lexBox_, &LexBox::entryDoubleClicked, this, &Quarvel::showParadigm);
    auto* paradigmKey = new QShortcut(QKeySequence(ParadigmKey), this);
    connect(paradigmKey, &QShortcut::activated, this, &Quarvel::showFirstParadigm);
    auto* longVowelKey = new QShortcut(QKeySequence(LongVowelKey), this);
    connect(longVowelKey, &QShortcut::activated, this, &Quarvel::toggleLongVowels);
}

void Quarvel::connectStudyKeys() {
    const std::pair<QKeySequence, void (Quarvel::*)()> keys[] = {
        {QKeySequence(VocabularyKey), &Quarvel::showVocabulary},
        {QKeySequence(OccurrencesKey), &Quarvel::showFirstOccurrences},
        {QKeySequence(Qt::CTRL | Qt::Key_L), &Quarvel::openLookupField},
        {QKeySequence(Qt::CTRL | Qt::Key_P), &Quarvel::printHandout},
    };
    for (const auto& [key, slot] : keys)
        connect(new QShortcut(key, this), &QShortcut::activated, this, slot);
    connect(noteBox_, &CaptureTextBox::doubleClicked, this, &Quarvel::lookUpInNotes);
    lexBox_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lexBox_, &LexBox::customContextMenuRequested, this, &Quarvel::showLexBoxMenu);
}

void Quarvel::connectKeyPreview() {
    auto* preview = new KeyPreview(*this);
    connect(preview, &KeyPreview::keyDown, this, &Quarvel::switchLanguage);
}

void Quarvel::load() {
    session_.Reader().StartReading();
    hide();
    session_.ShowTitleWindow();
}

EditableTextBox* Quarvel::box(Box which) const {
    return which == Box::Latin ? latinTextBox_ : noteBox_;
}

LexBox* Quarvel::lexBox() const {
    return lexBox_;
}

QAction* Quarvel::menuItem(Caption which) const {
    switch (which) {
    case Caption::ChooseFab:
        return chooseFab_;
    case Caption::ChooseAux:
        return chooseAux_;
    case Caption::ChoosePref:
        return choosePref_;
    case Caption::ChooseExit:
        return chooseExit_;
    default:
        return nullptr;
    }
}

void Quarvel::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    keepMenuOnTheBar();
}

void Quarvel::closeEvent(QCloseEvent* event) {
    event->accept();
    session_.End(0);
}

void Quarvel::stepForward() {
    session_.Attempt([this] { session_.Reader().StepForward(); });
    followReading();
}

void Quarvel::stepBack() {
    session_.Attempt([this] { session_.Reader().StepBack(); });
    followReading();
}

void Quarvel::toggleView() {
    session_.Attempt([this] { session_.Reader().ToggleView(); });
}

void Quarvel::captureWord() {
    session_.Attempt([this] { session_.Capture().Capture(); });
}

void Quarvel::captureOnEnter(int& code) {
    session_.Attempt([this, &code] { session_.Capture().KeyPress(code); });
}

void Quarvel::chooseParagraph() {
    // The prompt offers the paragraphs the file holds; a file that cannot be counted is shown
    // as any other fault of a data file, and no prompt follows.
    int last = 0;
    session_.Attempt([this, &last] { last = session_.Reader().ParaCount(); });
    if (last == 0)
        return;
    // A cancelled prompt answers with the empty text.
    const QString answer =
        AskForParagraph(this, QString::fromLatin1(PromptTitle), session_.Language(), last);
    session_.Attempt([this, &answer] { session_.Reader().GoToParagraph(ToCore(answer)); });
    followReading();
}

void Quarvel::showHelp() {
    ShowMessage(this, QMessageBox::NoIcon, QString::fromLatin1(BlankTitle),
                FromCore(session_.Language().HelpMessage()), session_.Language());
}

void Quarvel::showAbout() {
    session_.Attempt([this] { session_.ShowAboutWindow(); });
}

void Quarvel::exitReading() {
    // The paradigm window belongs to the reading and goes with it; the about window stays.
    if (Paradigm* paradigm = session_.ParadigmWindow())
        paradigm->hide();
    hide();
    session_.ShowTitleWindow();
}

void Quarvel::switchLanguage(int keyCode, int modifiers) {
    session_.SwitchLanguage(keyCode, modifiers);
}

void Quarvel::showParadigm(int entry) {
    if (entry >= 0)
        session_.Attempt([this, entry] { session_.ShowParadigm(static_cast<std::size_t>(entry)); });
}

void Quarvel::showFirstParadigm() {
    showParadigm(0);
}

void Quarvel::followReading() {
    if (!session_.ExitStatus())
        session_.Attempt([this] { session_.Study().followReading(); });
}

void Quarvel::showVocabulary() {
    session_.Attempt([this] { session_.Study().showVocabulary(); });
}

void Quarvel::showOccurrences(int entry) {
    const std::vector<std::string>& keys = session_.Lookup().ShownKeys();
    if (entry >= 0 && static_cast<std::size_t>(entry) < keys.size())
        session_.Attempt([this, key = keys[static_cast<std::size_t>(entry)]] {
            session_.Study().showOccurrences(key);
        });
}

void Quarvel::showFirstOccurrences() {
    showOccurrences(0);
}

void Quarvel::lookUpInNotes() {
    session_.Study().lookUp(noteBox_->textCursor().selectedText());
}

void Quarvel::showLexBoxMenu(const QPoint& at) {
    const int entry = lexBox_->entryAt(at);
    if (entry < 0)
        return;
    QMenu menu(lexBox_);
    QAction* occurrences =
        menu.addAction(FromCore(VocabularyTextsFor(session_.Flags().Language).ShowOccurrences));
    if (menu.exec(lexBox_->viewport()->mapToGlobal(at)) == occurrences)
        showOccurrences(entry);
}

void Quarvel::openLookupField() {
    session_.Study().openLookupField();
}

void Quarvel::printHandout() {
    session_.Attempt([this] { session_.Study().printHandout(); });
}

void Quarvel::toggleLongVowels() {
    session_.ToggleLongVowels();
}

} // namespace quarvel
