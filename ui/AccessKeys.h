// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractButton;
class QMenuBar;

namespace quarvel {

// Makes the button's access key (Alt and the underlined letter) press it at once, as Space on
// the focused button does; the toolkit would draw the press first and click about 100 ms later.
// A letter that two controls of the window share still moves the focus between them, as before.
void ClickAtOnceOnAccessKey(QAbstractButton& button);

// Makes the access keys of the items on the menu bar trigger them at once, without the highlight
// that the toolkit shows on the item for about 100 ms first.
void TriggerAtOnceOnAccessKey(QMenuBar& bar);

} // namespace quarvel
