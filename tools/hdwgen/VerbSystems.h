// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Forms.h"
#include "VerbEndings.h"

namespace quarvel::hdwgen {

// Present, imperfect and future active, indicative and subjunctive, imperatives and infinitive.
// endings (default: those of c) may be the conjugation's with some marks dropped (dare).
Forms PresentActive(Conjugation c, const std::string& stem);
Forms PresentActive(std::string_view endings, const std::string& stem);

// The same tenses and moods in the passive voice (voice Pass, or Dep for a deponent);
// intransitive: the third person singular and the infinitive only.
Forms PresentPassive(Conjugation c, const std::string& stem, Transitivity t,
                     Voice voice = Voice::Pass);
Forms PresentPassive(std::string_view endings, const std::string& stem, Transitivity t,
                     Voice voice = Voice::Pass);

// The present participle and the gerund, and the gerundive declined in full when transitive.
Forms PresentParticipleAndGerund(Conjugation c, const std::string& stem, Transitivity t);

// Every tense of the perfect system from the first person perfect (am~av~i), with its short
// forms: -avi -evi -ovi drop -vi-/-ve- (am~ast~i am~arunt), -ivi also loses its v (audi~it), -ii
// contracts before s to a long i (aud~ist~i). presentStem guards verbs whose v belongs to the
// root (m~ov~i from mov-).
Forms PerfectSystem(const std::string& perfect, const std::string& presentStem);

// The perfect passive participle (of an intransitive verb its neuter nominative singular alone,
// the impersonal ventum), future active participle and supines from the supine (am~atum).
Forms SupineSystem(const std::string& supine, Transitivity t);

// A participle in -us declined in full, its slots of tense and voice.
Forms Participle(const std::string& nominative, Tense tense, Voice voice);

// The future active participle (am~at~urus) declined in full.
Forms FutureParticiple(const std::string& nominative);

// The supines from their stem (am~at): accusative -um, ablative -~u.
Forms Supines(const std::string& stem);

// The gerundive (amandus) declined in full.
Forms Gerundive(const std::string& nominative);

// The perfect passive participle declined in full; of an intransitive verb (t) only its neuter
// nominative singular, the impersonal passive (pugn~atum est, A&G 208).
Forms PerfectPassiveParticiple(const std::string& nominative, Transitivity t);

// The gerundive declined in full; of an intransitive verb only its neuter nominative singular,
// the impersonal (eundum est, A&G 500).
Forms Gerundive(const std::string& nominative, Transitivity t);

// The third person singular passive forms and the infinitive among passive forms.
Forms Impersonal(const Forms& passive);

} // namespace quarvel::hdwgen
