// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Captions.h"
#include "InterfaceLanguage.h"
#include "ParagraphReader.h"
#include "SharedFlags.h"

#include <cstdint>
#include <string_view>

namespace quarvel {

// The reading state: which paragraph is on show and whether its Latin text or its notes are
// visible, with the moves that change it. After every completed move exactly one box is on show
// and both hold paragraph Para, 1 to ParaCount().
class Reading {
public:
    Reading(SharedFlags& flags, InterfaceLanguage& language, Folder& folder,
            ReadingDisplay& display, CaptionSink& mainWindow)
        : flags_(flags), language_(language), display_(display), mainWindow_(mainWindow),
          folder_(folder), reader_(folder, display) {}

    // Latin text on show, the reading's own title taken when its folder has one, captions of the
    // current language applied, paragraph 1 read.
    void StartReading();
    // The next paragraph, unless the last paragraph of the file is on show; when the file has
    // changed since it was opened, it is reopened and the paragraphs before the next passed
    // over, as a jump does. Throws DataFileError past paragraph MostParagraphs.
    void StepForward();
    // The paragraph before, unless paragraph 1 is on show; reopens the file.
    void StepBack();
    // The paragraph that the answer names, rounded to a whole number with halves upwards, when
    // it is one of 1 to ParaCount(); any other answer does nothing.
    void GoToParagraph(std::string_view answer);
    // Switches between the Latin text and the notes.
    void ToggleView();

    // The number of paragraphs, the last that a step forward or a jump can reach: as many as the
    // paragraph file holds (21 in the shipped reading). Throws DataFileError when it holds more
    // than MostParagraphs.
    std::int16_t ParaCount() { return reader_.ParagraphCount(); }

    // The paragraph counter: paragraphs consumed since the file was last opened.
    std::int16_t Para = 0;

private:
    void HideBoxOnShow();
    void ReadParagraph();

    SharedFlags& flags_;
    InterfaceLanguage& language_;
    ReadingDisplay& display_;
    CaptionSink& mainWindow_;
    Folder& folder_;
    ParagraphReader reader_;
};

// The paragraph number from 1 to last that a typed answer names, rounded halves upwards, or 0
// when it names none: the number at the start of the answer after leading blanks, with an
// optional sign and decimal point; trailing text is ignored. A number above last (last + 0.4
// too) or below 0.5 names none.
int ParagraphNumber(std::string_view answer, int last);

} // namespace quarvel
