// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Captions.h"
#include "LanguageFollower.h"
#include "ReadingTitle.h"
#include "SharedFlags.h"

#include <optional>
#include <string>

namespace quarvel {

// The interface language: writes the captions of the title window and the main window, switches
// on F5, and picks the texts that are made at the moment of use.
class InterfaceLanguage {
public:
    static constexpr int LanguageKey = 116; // F5

    InterfaceLanguage(SharedFlags& flags, CaptionSink& titleWindow, CaptionSink& mainWindow)
        : flags_(flags), title_(titleWindow), main_(mainWindow) {}

    // Writes the English captions into both windows, then sets Language to 1.
    void SetEnglishCaptions();
    // Writes the Latin captions into both windows, then sets Language to 0.
    void SetLatinCaptions();
    // The follower is told after every application of the captions, once Language is set.
    void Follow(LanguageFollower& follower) { follower_ = &follower; }
    // Key-down on the main or the title window: F5 switches the language, whatever the modifiers.
    void KeyDown(int keyCode, int modifiers);

    // The help message of the current language: two lines with CR LF between them.
    std::string HelpMessage() const;
    // The prompt of the paragraph input box in the current language, with the range of a reading
    // of last paragraphs: "Scribe numerum capituli. (1-21)"; "(1)" when last is 1.
    std::string ParagraphPrompt(int last) const;
    // The about window's title in the current language.
    std::string AboutTitle() const;
    // The captions of the dialogs' buttons in the current language: the one that accepts (OK)
    // and the paragraph prompt's one that cancels; each with its access key.
    std::string AcceptButton() const;
    std::string CancelButton() const;
    // The notes button's caption for the current view and language.
    std::string NoteButtonCaption() const;

    // The reading's own title and author, which the title window shows in place of the shipped
    // ones, and names itself by, when set.
    std::optional<ReadingTitle> title;

private:
    void WriteCaptions(std::int16_t language);

    SharedFlags& flags_;
    CaptionSink& title_;
    CaptionSink& main_;
    LanguageFollower* follower_ = nullptr;
};

} // namespace quarvel
