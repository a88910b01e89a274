// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Forms.h"
#include "VerbEndings.h"

namespace quarvel::hdwgen {

// Every form of an active verb from present, infinitive, perfect, supine ("-" where missing) and
// an optional future participle; a supine in -urus is taken as the future participle. facio and
// its compounds in -facio have no present-system passive (classical Latin uses fio).
Forms ActiveVerb(Conjugation c, const Parts& parts, Transitivity t = Transitivity::Transitive);

// Every form of a deponent from present, infinitive, perfect participle (a following "sum" is
// ignored) and an optional future participle; intransitive: no declined gerundive.
Forms DeponentVerb(Conjugation c, const Parts& parts, Transitivity t = Transitivity::Transitive);

// Every form of a semi-deponent (active present system, perfect from the participle) from
// present, infinitive and perfect participle; intransitive: no declined gerundive.
Forms SemiDeponentVerb(Conjugation c, const Parts& parts,
                       Transitivity t = Transitivity::Transitive);

} // namespace quarvel::hdwgen
