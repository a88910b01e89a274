// SPDX-License-Identifier: GPL-3.0-or-later
#include "InterfaceLanguage.h"

namespace quarvel {

// Keeps the captions of both windows, the Language flag and the follower in step. A switch writes
// the captions first, then sets the flag, then tells the follower, while the text getters read the
// flag at each call and so need no refresh. The language passed here also indexes the reading's
// own title and author, so it must be 0 or 1, as both callers pass it.
void InterfaceLanguage::WriteCaptions(std::int16_t language) {
    const LanguageTexts& texts = TextsFor(language);
    if (title) {
        title_.SetCaption(Caption::Line1, title->title[language]);
        title_.SetCaption(Caption::Line3, title->author[language]);
        title_.SetCaption(Caption::TitleWindowName, title->title[language]);
    } else {
        title_.SetCaption(Caption::Line1, texts.Line1);
        title_.SetCaption(Caption::Line3, texts.Line3);
    }
    title_.SetCaption(Caption::QuitButton, texts.QuitButton);
    title_.SetCaption(Caption::ContinueButton, texts.ContinueButton);
    // The button names the view it leads to, not the one on show; NoteButtonCaption makes the same
    // choice and must change with this line.
    main_.SetCaption(Caption::NoteButton, flags_.ViewMode == 1 ? texts.ShowNotes : texts.ShowText);
    main_.SetCaption(Caption::ChooseFab, texts.ChooseFab);
    main_.SetCaption(Caption::ChooseAux, texts.ChooseAux);
    main_.SetCaption(Caption::ChoosePref, texts.ChoosePref);
    main_.SetCaption(Caption::ChooseExit, texts.ChooseExit);
}

void InterfaceLanguage::SetEnglishCaptions() {
    WriteCaptions(1);
    flags_.Language = 1;
    if (follower_)
        follower_->LanguageChanged();
}

void InterfaceLanguage::SetLatinCaptions() {
    WriteCaptions(0);
    flags_.Language = 0;
    if (follower_)
        follower_->LanguageChanged();
}

void InterfaceLanguage::KeyDown(int keyCode, int /*modifiers*/) {
    if (keyCode != LanguageKey)
        return;
    if (flags_.Language == 0)
        SetEnglishCaptions();
    else
        SetLatinCaptions();
}

std::string InterfaceLanguage::HelpMessage() const {
    const LanguageTexts& texts = TextsFor(flags_.Language);
    // The first line is made a std::string because two char pointers cannot be joined with +.
    return std::string(texts.HelpLine1) + "\r\n" + texts.HelpLine2;
}

std::string InterfaceLanguage::ParagraphPrompt(int last) const {
    const std::string range = last == 1 ? "1" : "1-" + std::to_string(last);
    return std::string(TextsFor(flags_.Language).ParagraphPrompt) + " (" + range + ")";
}

std::string InterfaceLanguage::AboutTitle() const {
    return TextsFor(flags_.Language).AboutTitle;
}

std::string InterfaceLanguage::AcceptButton() const {
    return TextsFor(flags_.Language).AcceptButton;
}

std::string InterfaceLanguage::CancelButton() const {
    return TextsFor(flags_.Language).CancelButton;
}

std::string InterfaceLanguage::NoteButtonCaption() const {
    const LanguageTexts& texts = TextsFor(flags_.Language);
    return flags_.ViewMode == 1 ? texts.ShowNotes : texts.ShowText;
}

} // namespace quarvel
