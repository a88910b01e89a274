// SPDX-License-Identifier: GPL-3.0-or-later
#include "Titlepg.h"

#include "AccessKeys.h"
#include "Accessibility.h"
#include "Captions.h"
#include "Cp1252.h"
#include "InterfaceLanguage.h"
#include "KeyPreview.h"
#include "Layout.h"
#include "Notice.h"
#include "Session.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

namespace quarvel {

namespace {

using namespace layout;
using enum layout::ScrollBar;

// No border, title bar or menu bar: the client area is the whole window.
constexpr Window Frame{"Titlepg", {840, 585, 7800, 6240}, White};

// clang-format off
constexpr Control Controls[] = {
// name              left, top, width, height  back   text   font     scroll tab    shown
  {"Line1",          {120, 240, 7575, 615},    White, Red,   Serif24, NoBar, NoTab, Shown},
  {"Line3",          {120, 840, 7575, 375},    White, Black, Bold10,  NoBar, NoTab, Shown},
  {"Image1",         {2160, 1200, 3360, 3570}, {},    {},    {},      NoBar, NoTab, Shown},
  {"CopyriteBox",    {2880, 5040, 2175, 975},  White, Black, {},      NoBar, NoTab, Shown},
  {"QuitButton",     {840, 5280, 975, 495},    {},    {},    {},      NoBar, 1,     Shown},
  {"ContinueButton", {6000, 5280, 975, 495},   {},    {},    {},      NoBar, 0,     Shown},
  {"TopBorder",      {120, 0, 7695, 135},      Cyan,  {},    {},      NoBar, NoTab, Shown},
  {"RightBorder",    {7680, 120, 135, 6135},   Cyan,  {},    {},      NoBar, NoTab, Shown},
  {"BottomBorder",   {120, 6120, 7575, 135},   Cyan,  {},    {},      NoBar, NoTab, Shown},
  {"LeftBorder",     {0, 0, 135, 6255},        Cyan,  {},    {},      NoBar, NoTab, Shown},
};
// clang-format on

// The captions at creation, before the load writes the Latin ones.
const char* const Line1AtCreation = "QUARVEL  DRAVONIS";
const char* const Line3AtCreation = "L.  VEBRI  TASCONIS";
const char* const QuitAtCreation = "&Desiste";
const char* const ContinueAtCreation = "&Perge";
// Not shown, as the window has no title bar; it names the window to the system.
const char* const WindowName = "Quarvel Dravonis";

} // namespace

Titlepg::Titlepg(Session& session) : session_(session) {
    createControls();
    placeWindow();
    connectControls();
    connectKeyPreview();
    NameForAccessibility(this);
}

void Titlepg::createControls() {
    line1_ = Named(new QLabel(QString::fromLatin1(Line1AtCreation), this), "Line1");
    line3_ = Named(new QLabel(QString::fromLatin1(Line3AtCreation), this), "Line3");
    image1_ = Named(new QLabel(this), "Image1");
    copyriteBox_ = Named(new QLabel(this), "CopyriteBox");
    quitButton_ = Named(new QPushButton(QString::fromLatin1(QuitAtCreation), this), "QuitButton");
    continueButton_ =
        Named(new QPushButton(QString::fromLatin1(ContinueAtCreation), this), "ContinueButton");
    // The four cyan bars that frame the borderless window.
    for (const char* border : {"TopBorder", "RightBorder", "BottomBorder", "LeftBorder"})
        Named(new QLabel(this), border);
    layout::PlaceControls(*this, Controls);

    line1Font_ = line1_->font();
    line3Font_ = line3_->font();
    line1_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    line3_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    copyriteBox_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    copyriteBox_->setTextFormat(Qt::PlainText);
    copyriteBox_->setWordWrap(true);
    // The picture at its own size, from the top-left corner of its rectangle.
    image1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image1_->setPixmap(layout::BuiltInPicture(":/title.bmp", "BMP"));
    // Enter presses the button with the focus, as Space does; an access key presses it at once.
    for (QPushButton* button : {quitButton_, continueButton_}) {
        button->setAutoDefault(true);
        ClickAtOnceOnAccessKey(*button);
    }
    continueButton_->setFocus();
}

void Titlepg::setTitleLine(QLabel* line, const QString& text) {
    QFont font = line == line1_ ? line1Font_ : line3Font_;
    // The shipped title and author fit in the table's fonts, which they keep.
    while (font.pointSizeF() > 8 && QFontMetrics(font).horizontalAdvance(text) > line->width())
        font.setPointSizeF(std::max(8.0, font.pointSizeF() - 1));
    line->setFont(font);
    line->setText(text);
}

void Titlepg::placeWindow() {
    setObjectName(QString::fromLatin1(Frame.name));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QString::fromLatin1(WindowName));
    layout::Paint(*this, *Frame.background);
    layout::PlaceWindow(*this, Frame);
}

void Titlepg::connectControls() {
    connect(continueButton_, &QPushButton::clicked, this, &Titlepg::continueReading);
    connect(quitButton_, &QPushButton::clicked, this, &Titlepg::quit);
}

void Titlepg::connectKeyPreview() {
    auto* preview = new KeyPreview(*this);
    connect(preview, &KeyPreview::keyDown, this, &Titlepg::switchLanguage);
}

void Titlepg::load() {
    session_.Flags().Language = 0;
    session_.Language().SetLatinCaptions();
    copyriteBox_->setText(QString());
    copyriteBox_->setText(FromCore(NoticeText()));
}

void Titlepg::closeEvent(QCloseEvent* event) {
    // The window offers no close command; a close request from the system ends the program as
    // Quit does.
    event->accept();
    session_.End(0);
}

void Titlepg::continueReading() {
    hide();
    session_.ShowMainWindow();
}

void Titlepg::quit() {
    session_.End(0);
}

void Titlepg::switchLanguage(int keyCode, int modifiers) {
    session_.SwitchLanguage(keyCode, modifiers);
}

} // namespace quarvel
