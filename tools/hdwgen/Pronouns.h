// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Forms.h"

namespace quarvel::hdwgen {

// Every form of the pronoun named by the single part (ego nos tu vos sui is hic ille iste ipse
// idem qui quis aliquis quisque quidam quisquam quicumque quisquis quivis quilibet).
Forms PronounForms(const Parts& parts);

// Every form of the declined numeral named by the single part (duo tres ambo milia).
Forms NumeralForms(const Parts& parts);

} // namespace quarvel::hdwgen
