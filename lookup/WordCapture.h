// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LexiconLookup.h"

#include <string>

namespace quarvel {

// The selected text of the Latin text box.
class TextSelection {
public:
    virtual ~TextSelection() = default;
    virtual std::string SelectedText() const = 0;
};

// The system clipboard, plain text.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void SetText(const std::string& text) = 0;
    virtual std::string Text() const = 0;
};

// Turns the selection of the Latin text box into a lookup word and looks it up. A click, a
// double-click and Enter in that box all run the same capture.
class WordCapture {
public:
    static constexpr int EnterKey = 13;

    WordCapture(TextSelection& latinTextBox, Clipboard& clipboard, LexiconLookup& lookup)
        : selection_(latinTextBox), clipboard_(clipboard), lookup_(lookup) {}

    // The selection goes to the clipboard and back into Word, is cleaned, and is looked up when
    // letters remain; otherwise the definition box keeps what it showed.
    void Capture();
    // The same capture for a text from elsewhere (a word of the notes, of a window's table, or
    // typed): it goes to the clipboard and back, is cleaned and looked up when letters remain.
    void CaptureText(const std::string& text);
    // Key press in the Latin text box: Enter (13) is swallowed, keyCode set to 0, and runs the
    // capture; any other code is left alone.
    void KeyPress(int& keyCode);

private:
    TextSelection& selection_;
    Clipboard& clipboard_;
    LexiconLookup& lookup_;
};

} // namespace quarvel
