#pragma once

#include "Forms.h"
#include "VerbEndings.h"

namespace quarvel::hdwgen {

// Present, imperfect and future active, indicative and subjunctive, imperatives and infinitive.
Forms PresentActive(Conjugation c, const std::string& stem);

// The same tenses and moods in the passive voice.
Forms PresentPassive(Conjugation c, const std::string& stem);

// The present participle, the gerund and the gerundive, each declined in full.
Forms PresentParticipleAndGerund(Conjugation c, const std::string& stem);

// Every tense of the perfect system from the first person perfect (amavi), with its short forms:
// -avi -evi -ovi drop -vi-/-ve- (amasti amarunt), -ivi also loses its v (audiit), -ii contracts
// before s (audisti). presentStem guards verbs whose v belongs to the root (movi from mov-).
Forms PerfectSystem(const std::string& perfect, const std::string& presentStem);

// The perfect passive participle, future active participle and supines from the supine (amatum).
Forms SupineSystem(const std::string& supine);

// A participle in -us (perfect or future) declined in full.
Forms Participle(const std::string& nominative);

} // namespace quarvel::hdwgen
