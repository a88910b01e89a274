// SPDX-License-Identifier: GPL-3.0-or-later
#include "MarkedText.h"

namespace quarvel {

// Keeps the last Latin text and title, so that a switch or a new map can show them again without
// the reading's help. ShowLatin marks a copy, which leaves the kept text as given. Boxes other
// than the Latin one go straight through.
void MarkedText::SetBoxText(Box box, const std::string& text) {
    if (box != Box::Latin) {
        display_.SetBoxText(box, text);
        return;
    }
    latin_ = text;
    latinGiven_ = true;
    ShowLatin();
}

void MarkedText::SetTitle(const std::string& title) {
    title_ = title;
    titled_ = true;
    ShowTitle();
}

void MarkedText::Toggle() {
    on_ = !on_;
    ShowLatin();
    ShowTitle();
}

void MarkedText::SetMap(std::shared_ptr<const TextMap> map) {
    map_ = std::move(map);
    if (on_)
        ShowLatin();
}

const TextMap* MarkedText::CurrentMap() {
    // Dropping the map here lets the next test ask for a new one within the same call.
    if (map_ && map_->Changed(folder_))
        map_.reset();
    if (!map_)
        requests_.RequestMap();
    return map_.get();
}

void MarkedText::ShowLatin() {
    if (!latinGiven_)
        return;
    const TextMap* map = on_ && !latin_.empty() ? CurrentMap() : nullptr;
    if (map == nullptr) {
        display_.SetBoxText(Box::Latin, latin_);
        return;
    }
    marked_ = latin_;
    map->MarkLongVowels(marked_);
    display_.SetBoxText(Box::Latin, marked_);
}

void MarkedText::ShowTitle() {
    if (titled_)
        display_.SetTitle(on_ ? title_ + TitleSign : title_);
}

} // namespace quarvel
