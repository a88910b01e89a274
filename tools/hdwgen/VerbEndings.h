// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Slot.h"

#include <span>
#include <string>
#include <string_view>

namespace quarvel::hdwgen {

// The conjugations of regular verbs; ThirdIo is the 3rd conjugation in -io (capio).
enum class Conjugation { First, Second, Third, ThirdIo, Fourth };

// An intransitive verb has only the impersonal passive: the third singular (venitur), the
// neuter perfect participle (ventum est) and the neuter gerundive (veniendum est), nothing
// declined.
enum class Transitivity { Transitive, Intransitive };

// One row of an ending table: the tense and mood that name a run of slots ("pres ind", "fut
// impv", "pres inf") and its endings, blank-separated, with their long vowels marked ("~abam"),
// one for each slot of the run in its order; "-" where the verb has no form.
struct EndingRow {
    std::string_view slots;
    std::string_view endings;
};

// The endings of rows, blank-separated, in the order of slots, checked row by row: a row for
// each run of slots of one tense and mood, in their order, with one ending for each slot. Any
// other table throws ParadigmError naming table and the row that is missing, misplaced or of
// the wrong length, so that a missing ending never shifts the slots after it.
std::string EndingsBySlot(std::span<const EndingRow> rows, const Slots& slots,
                          std::string_view table);

// The endings that the present stem of a conjugation takes (in the order of ActiveSlots and
// PassiveSlots), the participle's and the gerund's.
struct ConjugationEndings {
    std::string active;
    std::string passive;
    std::string_view participleNominative;
    std::string_view participleStem;
    std::string_view gerundStem;
};

// The endings of conjugation c; throws ParadigmError when its table is faulty.
const ConjugationEndings& EndingsOf(Conjugation c);

// The slots of the active endings: present, imperfect, future indicative; present, imperfect
// subjunctive (six persons each); present imperative 2 sg, 2 pl; future imperative 2 sg, 3 sg,
// 2 pl, 3 pl; present infinitive.
Slots ActiveSlots(Voice voice = Voice::Act);

// The slots of the passive endings, voice the passive or the deponent's: the five tenses of
// ActiveSlots with the second singular twice (-ris, -re); present imperative 2 sg, 2 pl; future
// imperative 2 sg, 3 sg, 3 pl; present infinitive.
Slots PassiveSlots(Voice voice);

// The endings of the perfect stem, in the order of PerfectSlots: perfect indicative (3 pl
// twice: -~erunt, -~ere), pluperfect and future perfect indicative, perfect and pluperfect
// subjunctive, perfect infinitive.
const std::string& PerfectEndings();

// The slots of PerfectEndings, voice the active (or the deponent's for none).
Slots PerfectSlots(Voice voice = Voice::Act);

// The slots of the gerund endings "~i ~o um ~o": genitive, dative, accusative, ablative.
Slots GerundSlots();

} // namespace quarvel::hdwgen
