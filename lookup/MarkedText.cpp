// SPDX-License-Identifier: GPL-3.0-or-later
#include "MarkedText.h"

namespace quarvel {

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

void MarkedText::ShowLatin() {
    if (!latinGiven_)
        return;
    if (!on_ || !map_ || latin_.empty()) {
        display_.SetBoxText(Box::Latin, latin_);
        return;
    }
    marked_ = latin_;
    map_->MarkLongVowels(marked_);
    display_.SetBoxText(Box::Latin, marked_);
}

void MarkedText::ShowTitle() {
    if (titled_)
        display_.SetTitle(on_ ? title_ + TitleSign : title_);
}

} // namespace quarvel
