// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QWidget;

namespace quarvel {

// Gives a top-level window and its controls (the menu items included) their accessible names and
// descriptions from one table, finding each control by its object name. A control whose caption
// already names it in the interface language, such as a button with a word on it, keeps that
// caption as its name and only gets a description. Calling it again changes nothing. Returns the
// object names of the table's rows for this window that it did not find.
QStringList NameForAccessibility(QWidget* window);

// The accessible name of a caption: without its access key marks ("&&" is a plain "&") and
// without the blanks around it.
QString AccessibleCaption(const QString& caption);

} // namespace quarvel
