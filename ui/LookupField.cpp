// SPDX-License-Identifier: GPL-3.0-or-later
#include "LookupField.h"

#include "Accessibility.h"
#include "BesideReading.h"
#include "Cp1252.h"
#include "EditableTextBox.h"
#include "KeyPreview.h"
#include "Layout.h"
#include "VocabularyTexts.h"

#include <QLineEdit>
#include <QShortcut>

namespace quarvel {

namespace {

using namespace layout;
using enum layout::ScrollBar;

// Takes one typed word from the user and hands it on as the signal wordEntered; nothing here looks
// the word up. The constructor builds the window once and wires Enter and Escape. Each call of
// open notes the reading window, which closeByKey needs to give the keyboard back.
constexpr Window Frame{"LookupField", {0, 0, 4200, 600}, {}};

// clang-format off
constexpr Control Controls[] = {
 //  name        left, top, width, height  back   text   font  scroll tab shown
    {"WordField", {120, 120, 3960, 360},   White, Black, {},   NoBar, 0, Shown},
};
// clang-format on

} // namespace

LookupField::LookupField() {
    field_ = Named(new QLineEdit(this), "WordField");
    layout::PlaceControls(*this, Controls);
    // A word is short; the limit keeps a paste from laying out a line without end.
    field_->setMaxLength(LongestLine);
    setObjectName(QString::fromLatin1(Frame.name));
    layout::PlaceWindow(*this, Frame);
    setWindowFlag(Qt::Tool);
    auto* preview = new KeyPreview(*this);
    connect(preview, &KeyPreview::keyDown, this, &LookupField::keyDown);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &LookupField::closeByKey);
    connect(field_, &QLineEdit::returnPressed, this, &LookupField::enter);
    NameForAccessibility(this);
}

void LookupField::setLanguage(std::int16_t language) {
    setWindowTitle(FromCore(VocabularyTextsFor(language).LookupTitle));
}

void LookupField::open(QWidget& reading) {
    reading_ = &reading;
    // Placed only when hidden, so calling open again while the field is on show leaves it where
    // the user has moved it.
    if (!isVisible())
        PlaceBesideReading(*this, reading);
    show();
    raise();
    activateWindow();
    field_->setFocus();
    field_->selectAll();
}

void LookupField::enter() {
    const QString text = field_->text();
    // Selected before the signal goes out, so the next word typed replaces this one whatever the
    // receivers do.
    field_->selectAll();
    emit wordEntered(text);
}

void LookupField::closeByKey() {
    hide();
    // The QPointer is null before the first open and after the reading window is destroyed; Escape
    // then only hides the field.
    if (reading_ && reading_->isVisible())
        reading_->activateWindow();
}

} // namespace quarvel
