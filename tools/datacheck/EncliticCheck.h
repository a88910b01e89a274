// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Findings.h"
#include "IndexCheck.h"

#include <vector>

namespace quarvel::datacheck {

// Warns of each form of a form list that is another form of the same list with -que, -ne or -ve
// joined, when the form is also a word of another headword, whose list holds it without the
// shorter form (neque under n~e, where neque is a headword of its own): a lookup of it shows
// both entries. A warning, as a source list may keep such a form on purpose.
void CheckEnclitics(const std::vector<IndexPair>& index, Findings& findings);

} // namespace quarvel::datacheck
