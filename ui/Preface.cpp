#include "Preface.h"

#include "Cp1252.h"
#include "InterfaceLanguage.h"
#include "Layout.h"
#include "TextBoxes.h"
#include "text/Preface.h"

#include <QPlainTextEdit>

#include <array>

namespace quarvel {

namespace {

using layout::Black;
using layout::DefaultFont;
using layout::ScrollBar;
using layout::White;

constexpr layout::Font SansBold12{"MS Sans Serif", 12, true};

// The toolkit's background and fonts; the controls cover the whole client area.
constexpr layout::Window Frame{"Preface", {1905, 885, 7560, 6210}, {}};

constexpr layout::Control Controls[] = {
    // name        left top  width height  background text   font   scroll bar
    //                                                     tab visible enabled
    {"Margin", {0, 0, 255, 6255}, White, {}, DefaultFont, ScrollBar::None, 0, true, true},
    {"PrefTextBox",
     {240, 0, 7335, 6255},
     White,
     Black,
     SansBold12,
     ScrollBar::Vertical,
     1,
     true,
     true},
};

} // namespace

Preface::Preface() {
    createControls();
    placeWindow();
    connectControls();
}

void Preface::createControls() {
    margin_ = new KeyStrip(this);
    prefTextBox_ = new QPlainTextEdit(this);
    const std::array<QWidget*, std::size(Controls)> controls = {margin_, prefTextBox_};
    for (std::size_t i = 0; i < controls.size(); ++i)
        layout::Place(*controls[i], Controls[i]);
    layout::OrderTabs(Controls, controls);
    margin_->setFocus();
}

void Preface::placeWindow() {
    setObjectName(QString::fromLatin1(Frame.name));
    // Closing the window from its title bar discards it; the next use creates it anew.
    setAttribute(Qt::WA_DeleteOnClose);
    const QRect client = layout::Pixels(Frame.frame);
    setGeometry(client);
    setFixedSize(client.size());
}

void Preface::connectControls() {
    connect(margin_, &KeyStrip::characterTyped, this, &Preface::hide);
}

void Preface::load(const InterfaceLanguage& language, Folder& folder) {
    setWindowTitle(FromCore(language.AboutTitle()));
    prefTextBox_->setPlainText(QString());
    prefTextBox_->setPlainText(FromCore(ReadPreface(folder)));
}

} // namespace quarvel
