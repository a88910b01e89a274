// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Forms.h"
#include "VerbEndings.h"

namespace quarvel::hdwgen {

// Every form of sum or a compound of it (possum, absum, prosum) from present, infinitive,
// perfect and an optional future participle.
Forms SumVerb(const Parts& parts);

// Every form of eo or a compound (redeo, pereo) from present, infinitive, perfect, supine; eo
// alone has ~iv~i beside i~i (A&G 203.b). Intransitive: impersonal passive only (itur, itum est, eundum est), nothing declined.
Forms EoVerb(const Parts& parts, Transitivity t = Transitivity::Transitive);

// Every form of fero or a compound (aufero, confero) from present, infinitive, perfect, supine.
Forms FeroVerb(const Parts& parts);

// Every form of volo, nolo or malo (named by base) from present, infinitive and perfect.
Forms VoloVerb(std::string_view base, const Parts& parts);

// Every form of fio or a compound from present, infinitive and perfect participle.
Forms FioVerb(const Parts& parts);

// Every form of edo or a compound (comedo) from present, infinitive, perfect and supine.
Forms EdoVerb(const Parts& parts);

} // namespace quarvel::hdwgen
