// SPDX-License-Identifier: GPL-3.0-or-later
#include "LookupTexts.h"

namespace quarvel {

namespace {

// Holds one constant set of texts for each of two languages and returns a reference to one; "
// more" starts with a space to follow the number.
const LookupTexts English = {"no entry found", " more entry not shown", " more entries not shown"};

const LookupTexts Latin = {"nihil inventum", " aliud vocabulum non ostensum",
                           " alia vocabula non ostensa"};

} // namespace

const LookupTexts& LookupTextsFor(std::int16_t language) {
    return language == 1 ? English : Latin;
}

} // namespace quarvel
