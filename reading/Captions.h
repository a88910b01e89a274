// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace quarvel {

// The fixed captions that follow the interface language: four on the title window, five on the
// main window, in the order in which a language switch writes them.
enum class Caption {
    Line1,
    Line3,
    QuitButton,
    ContinueButton,
    NoteButton,
    ChooseFab,
    ChooseAux,
    ChoosePref,
    ChooseExit,
    // The name by which the title window is known to the system; written only for a reading
    // with a title of its own, the title window keeping its fixed name otherwise.
    TitleWindowName,
};

// A window whose captions the language switch writes.
class CaptionSink {
public:
    virtual ~CaptionSink() = default;
    // Sets the caption; an "&" marks the next letter as the access key.
    virtual void SetCaption(Caption which, const std::string& text) = 0;
};

// Every text of the interface in one language.
struct LanguageTexts {
    const char* Line1;
    const char* Line3;
    const char* QuitButton;
    const char* ContinueButton;
    const char* ShowNotes; // NoteButton while the Latin text is on show
    const char* ShowText;  // NoteButton while the notes are on show
    const char* ChooseFab;
    const char* ChooseAux;
    const char* ChoosePref;
    const char* ChooseExit;
    const char* HelpLine1;
    const char* HelpLine2;
    const char* ParagraphPrompt; // followed by the range of paragraphs, as " (1-21)"
    const char* AboutTitle;
    const char* AcceptButton; // the dialogs' button that answers yes: OK
    const char* CancelButton; // the paragraph prompt's button that answers no
};

// The texts for a Language value: 1 English, anything else Latin.
const LanguageTexts& TextsFor(std::int16_t language);

} // namespace quarvel
