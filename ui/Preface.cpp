// SPDX-License-Identifier: GPL-3.0-or-later
#include "Preface.h"

#include "Accessibility.h"
#include "Cp1252.h"
#include "InterfaceLanguage.h"
#include "Layout.h"
#include "TextBoxes.h"
#include "text/Preface.h"

#include <QPlainTextEdit>

namespace quarvel {

namespace {

using namespace layout;
using enum layout::ScrollBar;

// The toolkit's background and fonts; the controls cover the whole client area.
constexpr Window Frame{"Preface", {1905, 885, 7560, 6210}, {}};

// clang-format off
constexpr Control Controls[] = {
 //  name           left, top, width, height back text   font    scroll    tab shown
    {"Margin",      {0, 0, 255, 6255},     White, {},    {},     NoBar,    0, Shown},
    {"PrefTextBox", {240, 0, 7335, 6255},  White, Black, Bold12, Vertical, 1, Shown},
};
// clang-format on

} // namespace

Preface::Preface() {
    createControls();
    placeWindow();
    connectControls();
    NameForAccessibility(this);
}

void Preface::createControls() {
    margin_ = Named(new KeyStrip(this), "Margin");
    prefTextBox_ = Named(new EditableTextBox(this), "PrefTextBox");
    layout::PlaceControls(*this, Controls);
    margin_->setFocus();
}

void Preface::placeWindow() {
    setObjectName(QString::fromLatin1(Frame.name));
    // Closing the window from its title bar discards it; the next use creates it anew.
    setAttribute(Qt::WA_DeleteOnClose);
    layout::PlaceWindow(*this, Frame);
    setFixedSize(size());
}

void Preface::connectControls() {
    connect(margin_, &KeyStrip::characterTyped, this, &Preface::hide);
}

void Preface::load(const InterfaceLanguage& language, Folder& folder) {
    setLanguage(language);
    prefTextBox_->setPlainText(QString());
    prefTextBox_->setPlainText(FromCore(ReadPreface(folder)));
}

void Preface::setLanguage(const InterfaceLanguage& language) {
    setWindowTitle(FromCore(language.AboutTitle()));
}

} // namespace quarvel
