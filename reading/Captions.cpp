// SPDX-License-Identifier: GPL-3.0-or-later
#include "Captions.h"

namespace quarvel {

namespace {

// Supplies the interface texts from two constant tables whose strings match the members of
// LanguageTexts by position alone, so a member added or moved there needs the same change in both.
const LanguageTexts English = {
    "DRAVO'S  QUARVEL",
    "Lucius  Vebrius  Tasco",
    "&Quit",
    "&Continue",
    "&Show Notes",
    "&Show Text",
    "&Choose Paragraph...",
    "&Help",
    "&About this work",
    "                               E&xit", // 31 blanks, 36 characters
    "  If you need the definition of a Latin word:",
    "Place the pointer on the word and double-click the mouse button.",
    "Write the paragraph number.",
    "About this work",
    "&OK",
    "&Cancel",
};

// The & counts among the 36: 29 blanks and the seven characters of E&xitus, against 31 and five in
// English.
const LanguageTexts Latin = {
    "QUARVEL  DRAVONIS",
    "L.  Vebri  Tasconis",
    "&Desiste",
    "&Perge",
    "&Ostende Notas",
    "&Ostende Textum",
    "&Elige Capitulum...",
    "&Auxilium",
    "&De Hoc Opere",
    "                             E&xitus", // 29 blanks, 36 characters
    "Si significationem verbi Latini requiris:",
    "     Pone sagittam in verbo et bis preme murem.",
    "Scribe numerum capituli.",
    "De hoc opere",
    "&Age",
    "&Omitte",
};

} // namespace

// Returns a constant that lasts as long as the program, so callers may keep the reference.
const LanguageTexts& TextsFor(std::int16_t language) {
    return language == 1 ? English : Latin;
}

} // namespace quarvel
