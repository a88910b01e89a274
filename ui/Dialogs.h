// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace quarvel {

class InterfaceLanguage;

// The paragraph prompt: a modal one-line input box with the prompt, an empty field, and buttons
// captioned in the interface language, for a reading of last paragraphs. Returns the text
// entered, or the empty text when cancelled.
QString AskForParagraph(QWidget* parent, const QString& title, const InterfaceLanguage& language,
                        int last);

// A modal message box with the text shown as it is, the icon and title given, and one button
// captioned in the interface language. Returns when it is dismissed.
void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                 const QString& text, const InterfaceLanguage& language);

} // namespace quarvel
