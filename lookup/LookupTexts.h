// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace quarvel {

// The definition box's own lines in one interface language.
struct LookupTexts {
    // The quiet line after a lookup that found nothing.
    const char* NoEntryFound;
    // The last line when entries were left out: the number, then one of these.
    const char* OneEntryNotShown;
    const char* EntriesNotShown;
};

// The texts for a Language value: 1 English, anything else Latin.
const LookupTexts& LookupTextsFor(std::int16_t language);

} // namespace quarvel
