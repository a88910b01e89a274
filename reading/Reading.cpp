// SPDX-License-Identifier: GPL-3.0-or-later
#include "Reading.h"

#include <cmath>

namespace quarvel {

namespace {

// The value of the number written at the start of the answer; 0 when it does not begin with one.
double LeadingNumber(std::string_view answer) {
    std::size_t i = 0;
    while (i < answer.size() && (answer[i] == ' ' || answer[i] == '\t'))
        ++i;
    double sign = 1;
    if (i < answer.size() && (answer[i] == '+' || answer[i] == '-')) {
        sign = answer[i] == '-' ? -1 : 1;
        ++i;
    }
    double value = 0;
    for (; i < answer.size() && answer[i] >= '0' && answer[i] <= '9'; ++i)
        value = value * 10 + (answer[i] - '0');
    if (i < answer.size() && answer[i] == '.') {
        double scale = 0.1;
        for (++i; i < answer.size() && answer[i] >= '0' && answer[i] <= '9'; ++i, scale /= 10)
            value += (answer[i] - '0') * scale;
    }
    return sign * value;
}

} // namespace

int ParagraphNumber(std::string_view answer, int last) {
    double n = LeadingNumber(answer);
    if (!(n > 0) || n > last)
        return 0;
    return static_cast<int>(std::floor(n + 0.5));
}

void Reading::StartReading() {
    flags_.ViewMode = 1;
    language_.title = ReadReadingTitle(folder_);
    if (flags_.Language == 1)
        language_.SetEnglishCaptions();
    else
        language_.SetLatinCaptions();
    reader_.OpenText();
    Para = 0;
    ReadParagraph();
}

void Reading::HideBoxOnShow() {
    if (flags_.ViewMode == 1)
        display_.HideBox(Box::Latin);
    if (flags_.ViewMode == 0)
        display_.HideBox(Box::Notes);
}

void Reading::ReadParagraph() {
    reader_.ReadNotes(flags_.ViewMode);
    reader_.ReadText(flags_.ViewMode, Para);
}

void Reading::StepForward() {
    // A file changed since it was opened is read anew up to where the reading stands, so that
    // the next paragraph is one version's and not the old file's bytes joined to the new one's,
    // before the step asks whether there is a next one.
    if (reader_.TextChanged())
        reader_.SeekParagraph(Para);
    // The last paragraph is the one that nothing follows; the file is not counted for a step.
    if (reader_.AtLastParagraph())
        return;
    if (Para >= MostParagraphs)
        ParaCount(); // which names the fault of a file of more paragraphs than a reading has
    HideBoxOnShow();
    ReadParagraph();
}

void Reading::StepBack() {
    if (Para <= 1)
        return;
    HideBoxOnShow();
    Para = static_cast<std::int16_t>(Para - 2);
    reader_.SeekParagraph(Para);
    ReadParagraph();
}

void Reading::GoToParagraph(std::string_view answer) {
    int n = ParagraphNumber(answer, ParaCount());
    if (n == 0)
        return;
    Para = static_cast<std::int16_t>(n - 1);
    HideBoxOnShow();
    reader_.SeekParagraph(Para);
    ReadParagraph();
}

void Reading::ToggleView() {
    if (flags_.ViewMode == 1) {
        flags_.ViewMode = 0;
        display_.HideBox(Box::Latin);
        display_.ShowBox(Box::Notes);
    } else {
        flags_.ViewMode = 1;
        display_.HideBox(Box::Notes);
        display_.ShowBox(Box::Latin);
    }
    mainWindow_.SetCaption(Caption::NoteButton, language_.NoteButtonCaption());
}

} // namespace quarvel
