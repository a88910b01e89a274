// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordCapture.h"

#include "CleanWord.h"

namespace quarvel {

// Feeds the lookup from the selection. Word is overwritten even when cleaning empties it and no
// lookup follows, and Enter takes the same path.
void WordCapture::Capture() {
    clipboard_.SetText(selection_.SelectedText());
    lookup_.Word = clipboard_.Text();
    CleanWord(lookup_.Word);
    if (!lookup_.Word.empty())
        lookup_.LookUpWord();
}

void WordCapture::KeyPress(int& keyCode) {
    if (keyCode != EnterKey)
        return;
    keyCode = 0;
    Capture();
}

} // namespace quarvel
