// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Slot.h"

#include <string_view>

namespace quarvel::hdwgen {

// The conjugations of regular verbs; ThirdIo is the 3rd conjugation in -io (capio).
enum class Conjugation { First, Second, Third, ThirdIo, Fourth };

// An intransitive verb has only the impersonal passive: the third singular (venitur), the
// neuter perfect participle (ventum est) and the neuter gerundive (veniendum est), nothing
// declined.
enum class Transitivity { Transitive, Intransitive };

// The endings that the present stem of a conjugation takes, blank-separated, with their long
// vowels marked ("~abam").
struct ConjugationEndings {
    std::string_view active;  // indicative, subjunctive, imperatives, infinitive (ActiveSlots)
    std::string_view passive; // the same in the passive voice (PassiveSlots)
    std::string_view participleNominative;
    std::string_view participleStem;
    std::string_view gerundStem;
};

// The endings of conjugation c.
const ConjugationEndings& EndingsOf(Conjugation c);

// The slots of the active endings: present, imperfect, future indicative; present, imperfect
// subjunctive (six persons each); present imperative 2 sg, 2 pl; future imperative 2 sg, 3 sg,
// 2 pl, 3 pl; present infinitive.
Slots ActiveSlots(Voice voice = Voice::Act);

// The slots of the passive endings, voice the passive or the deponent's: the five tenses of
// ActiveSlots with the second singular twice (-ris, -re); present imperative 2 sg, 2 pl; future
// imperative 2 sg, 3 sg, 3 pl; present infinitive.
Slots PassiveSlots(Voice voice);

// The endings of the perfect stem: perfect indicative (3 pl twice: -~erunt, -~ere), pluperfect
// and future perfect indicative, perfect and pluperfect subjunctive, perfect infinitive.
constexpr std::string_view kPerfectEndings =
    "~i ist~i it imus istis ~erunt ~ere eram er~as erat er~amus er~atis erant er~o eris erit "
    "erimus eritis erint erim er~is erit er~imus er~itis erint issem iss~es isset iss~emus "
    "iss~etis issent isse";

// The slots of kPerfectEndings, voice the active (or the deponent's for none).
Slots PerfectSlots(Voice voice = Voice::Act);

// The slots of the gerund endings "~i ~o um ~o": genitive, dative, accusative, ablative.
Slots GerundSlots();

} // namespace quarvel::hdwgen
