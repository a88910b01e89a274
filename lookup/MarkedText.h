// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ReadingDisplay.h"
#include "TextMap.h"

#include <memory>
#include <string>

namespace quarvel {

// Where the marked text asks for a text map of the reading: one is made, away from the window,
// and handed to MarkedText::SetMap when it is ready.
class TextMapRequests {
public:
    virtual ~TextMapRequests() = default;
    // Asks for a map built afresh from the files; a request while one is being built is the same.
    virtual void RequestMap() = 0;
};

// The main window's boxes as the reading fills them, with the Latin text shown either as the
// paragraph file holds it or with its long vowels marked from a text map. It stands between the
// reading and the window: every call is passed on, the Latin text marked and the title given its
// sign while marking is on. Every run starts with the text as the file holds it.
class MarkedText final : public ReadingDisplay {
public:
    // The sign after the title while the long vowels are marked: " [" and the five long vowels
    // in the code page's circumflexed letters, which the window shows as macrons.
    static constexpr const char* TitleSign = "   [\xE2\xEA\xEE\xF4\xFB]";

    // Marks from the maps that requests gives, checked against the files of folder.
    MarkedText(ReadingDisplay& display, Folder& folder, TextMapRequests& requests)
        : display_(display), folder_(folder), requests_(requests) {}

    // Keeps the Latin text; passes it on, marked while marking is on.
    void SetBoxText(Box box, const std::string& text) override;
    void ShowBox(Box box) override { display_.ShowBox(box); }
    void HideBox(Box box) override { display_.HideBox(box); }
    // Keeps the title; passes it on with the sign while marking is on.
    void SetTitle(const std::string& title) override;

    // Switches between the file's text and the marked one, and shows the Latin text and the
    // title again. Whenever the Latin text is shown marked, a map that a file's change check
    // finds out of date is dropped and a new one asked for; until it comes the text is shown as
    // the file holds it, so that no mark stands that the files no longer give.
    void Toggle();
    // Whether the long vowels are marked.
    bool On() const { return on_; }
    // The map that the marks come from; without one (null) the text stays as the file holds it,
    // and a map is asked for when the text is to be marked. Shows the Latin text again while
    // marking is on.
    void SetMap(std::shared_ptr<const TextMap> map);
    // The map in use; null before the first one.
    const std::shared_ptr<const TextMap>& Map() const { return map_; }
    // The Latin text as the paragraph file holds it, as last given.
    const std::string& FileText() const { return latin_; }

private:
    void ShowLatin();
    // The map to mark with, or null when there is none yet or it was out of date (then a new
    // one has been asked for).
    const TextMap* CurrentMap();
    void ShowTitle();

    ReadingDisplay& display_;
    Folder& folder_;
    TextMapRequests& requests_;
    std::shared_ptr<const TextMap> map_;
    bool on_ = false;
    std::string latin_;
    std::string title_;
    // Whether a text and a title have been given, so that a switch before the first paragraph
    // writes nothing.
    bool latinGiven_ = false;
    bool titled_ = false;
    // Where the marked text is made, kept so that a long paragraph needs no new string each time.
    std::string marked_;
};

} // namespace quarvel
