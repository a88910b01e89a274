// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Forms.h"
#include "VerbEndings.h"

namespace quarvel::hdwgen {

// Present, imperfect and future active, indicative and subjunctive, imperatives and infinitive.
Forms PresentActive(Conjugation c, const std::string& stem);

// The same tenses and moods in the passive voice; intransitive: the third person singular and
// the infinitive only.
Forms PresentPassive(Conjugation c, const std::string& stem, Transitivity t);

// The present participle and the gerund, and the gerundive declined in full when transitive.
Forms PresentParticipleAndGerund(Conjugation c, const std::string& stem, Transitivity t);

// Every tense of the perfect system from the first person perfect (amavi), with its short forms:
// -avi -evi -ovi drop -vi-/-ve- (amasti amarunt), -ivi also loses its v (audiit), -ii contracts
// before s (audisti). presentStem guards verbs whose v belongs to the root (movi from mov-).
Forms PerfectSystem(const std::string& perfect, const std::string& presentStem);

// The perfect passive participle (when transitive), future active participle and supines from
// the supine (amatum).
Forms SupineSystem(const std::string& supine, Transitivity t);

// A participle in -us (perfect or future) declined in full.
Forms Participle(const std::string& nominative);

// The third person singular passive forms and the infinitive among passive forms (those in
// -tur but not -ntur, and the last, which is the infinitive).
Forms Impersonal(const Forms& passive);

} // namespace quarvel::hdwgen
