// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogs.h"

#include "AccessKeys.h"
#include "Cp1252.h"
#include "InterfaceLanguage.h"

#include <QAbstractButton>
#include <QInputDialog>
#include <QPushButton>

namespace quarvel {

namespace {

// Every button of the dialog presses at once on its access key, as the windows' buttons do.
void AccessKeysAtOnce(QDialog& dialog) {
    // Finds only the buttons that exist at this moment, so the dialog must have all its buttons
    // before the call.
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        ClickAtOnceOnAccessKey(*button);
}

} // namespace

// The text is returned as typed: last appears only in the prompt, and checking the number is left
// to the caller. Cancelling gives a null string, which isEmpty does not tell apart from an
// accepted empty field.
QString AskForParagraph(QWidget* parent, const QString& title, const InterfaceLanguage& language,
                        int last) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(FromCore(language.ParagraphPrompt(last)));
    dialog.setOkButtonText(FromCore(language.AcceptButton()));
    dialog.setCancelButtonText(FromCore(language.CancelButton()));
    AccessKeysAtOnce(dialog);
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                 const QString& text, const InterfaceLanguage& language) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    // Without this, Qt guesses the format, and a message that holds something like a tag could be
    // shown as rich text.
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(FromCore(language.AcceptButton()));
    AccessKeysAtOnce(box);
    box.exec();
}

} // namespace quarvel
