// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordCapture.h"

#include "CleanWord.h"

namespace quarvel {

// Sends the chosen text through the clipboard into the lookup's Word, which CleanWord edits in
// place before the lookup reads it.
void WordCapture::Capture() {
    CaptureText(selection_.SelectedText());
}

void WordCapture::CaptureText(const std::string& text) {
    clipboard_.SetText(text);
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
